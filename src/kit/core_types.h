// Makes the classes of core/ that views name known to QML.
#pragma once

#include "core/controller.h"

#include <QtQml/qqml.h>

struct ControllerType
{
    Q_GADGET
    QML_FOREIGN(Controller)
    QML_NAMED_ELEMENT(Controller)
    QML_UNCREATABLE("")
};
