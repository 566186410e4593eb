// An item's makers, registration, warnings and description.
#pragma once

#include "core/controller.h"
#include "domain/items/pos_item.h"

#include <QVariantList>
#include <QtQml/qqml.h>

class PharmacyDetails : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // The labelled values that are not empty.
    Q_PROPERTY(QVariantList fields READ fields NOTIFY changed)
    // Markup that refers to nothing: no pictures, links or style sheets.
    Q_PROPERTY(QString description READ description NOTIFY changed)

public:
    explicit PharmacyDetails(POSItem item) : m_item(std::move(item)) {}

    QVariantList fields() const;
    QString description() const;

private:
    POSItem m_item;
};
