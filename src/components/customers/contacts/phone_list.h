// The phone rows of the customer form. Each is read as a number of its own row's country.
#pragma once

#include "components/customers/contacts/contact_list.h"

// Adds a country to each row; the text is read together with it.
class PhoneList : public ContactList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    PhoneList(QObject *parent, const CustomerService &service, const std::optional<POSCustomer> &customer);

    // Does nothing for a row that is missing, busy or already in this region.
    void setRegion(int row, const QString &region);
    Q_INVOKABLE void pickCountry(int row);

private:
    ContactRow blankRow() const override;
    QString valueIn(const ContactRow &row) const override;
    ValidationError check(const ContactRow &row) const override;
    // For a new customer the first phone stays. For an existing one it can go if it was added here
    // and not sent yet; a stored number that was typed over doesn't count as added.
    bool isRemovableWhenFirst(const ContactRow &row) const override { return m_customer && row.isAdded; }
    Task<bool> createOnServer(QString value) override { return m_service.createCustomerPhone(*m_customer, value); }
    Task<bool> deleteOnServer(QString value) override { return m_service.deleteCustomerPhone(m_customer->id, value); }

    QString defaultRegion() const;
    // Used while constructing, to split a number of the server into text and region.
    ContactRow storedRow(const QString &phone) const;
    Task<> chooseRegion(int row);
};
