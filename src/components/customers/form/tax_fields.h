// The e-invoicing part of the customer form: the VAT number and the buyer ids. Stored ones cannot be changed.
#pragma once

#include "components/customers/form/form_field.h"
#include "domain/customers/pos_customer.h"

class TaxFields : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(FormField *vatNumber READ vatNumber CONSTANT)
    Q_PROPERTY(QStringList buyerIdLabels READ buyerIdLabels NOTIFY changed)

public:
    TaxFields(QObject *parent, const POSCustomer &customer);

    FormField *vatNumber() { return &m_vatNumber; }
    // Both in the order of ZatcaAdditionalId::values().
    QStringList buyerIdLabels() const;
    Q_INVOKABLE FormField *buyerId(int index) const { return m_buyerIds.value(index); }

    bool isValuesChanged() const;
    // The ids that were filled in here.
    std::vector<CustomerZatcaBuyersIds> enteredBuyerIds(const QString &customerId) const;
    // Keeps the customer's other buyer ids, also those of a kind that has no field.
    POSCustomer appliedTo(POSCustomer customer) const;

private:
    FormField m_vatNumber;
    QList<FormField *> m_buyerIds;
};
