// The dialog that tells the number of a new material request and lets the user copy it.
#pragma once

#include "core/navigator.h"

#include <QtQml/qqml.h>

class Clipboard;
class Prompts;

Task<> showMaterialRequestInfoDialog(Navigator &navigator, Prompts &prompts, Clipboard &clipboard, QString number);

class MaterialRequestInfoController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    MaterialRequestInfoController(Prompts &prompts, Clipboard &clipboard, QString number);

    // An HTML fragment.
    QString message() const;

    Q_INVOKABLE void copyNumber();

private:
    Prompts &m_prompts;
    Clipboard &m_clipboard;
    QString m_number;
};
