// The e-mail rows of the customer form.
#pragma once

#include "components/customers/contacts/contact_list.h"

// Has no members for QML beyond those of ContactList, which is the type that the form exposes it
// as.
class EmailList : public ContactList
{
public:
    EmailList(QObject *parent, const CustomerService &service, const std::optional<POSCustomer> &customer);

private:
    // Spaces around an address neither fail the check nor get sent.
    QString valueIn(const ContactRow &row) const override { return row.text.trimmed(); }
    ValidationError check(const ContactRow &row) const override;
    // The first row can't be removed while it is stored; once it is typed over, or was never sent,
    // it can.
    bool isRemovableWhenFirst(const ContactRow &row) const override { return !row.stored; }
    // The customer is there, because send() does nothing for a new one.
    Task<bool> createOnServer(QString value) override { return m_service.createCustomerEmail({m_customer->id, value}); }
    Task<bool> deleteOnServer(QString value) override { return m_service.deleteCustomerEmail(m_customer->id, value); }
};
