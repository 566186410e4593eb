// The address rows of the customer form. A customer gets addresses only once the server knows the customer.
#pragma once

#include "core/controller.h"
#include "kit/lists/record_list_model.h"
#include "services/customers/customer_service.h"

class AddressList : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RecordList *rows READ rows CONSTANT)
    Q_PROPERTY(bool canAdd READ canAdd CONSTANT)

public:
    // Without a customer there is no id and there are no rows. The service is kept by reference
    // and has to outlive the list.
    AddressList(QObject *parent, const CustomerService &service, const std::optional<POSCustomer> &customer);

    RecordList *rows() { return &m_rows; }
    // Fixed for the life of the list, because the id is set in the constructor alone.
    bool canAdd() const { return m_customerId.has_value(); }

    Q_INVOKABLE void add();
    Q_INVOKABLE void edit(int row);
    Q_INVOKABLE void remove(int row);

private:
    Task<> showForm(CustomerAddress address);
    Task<> deleteAddress(CustomerAddress address);
    void drop(const CustomerAddress &address);

    const CustomerService &m_service;
    // Empty for a new customer; add() reads it after canAdd() has made sure of it.
    std::optional<QString> m_customerId;
    RecordListModel<CustomerAddress> m_rows{this, {{"title", &CustomerAddress::addressTitle}}};
    // Held while the address form or the deletion question is open, and during the deletion
    // itself.
    Observed<bool> m_isBusy{this};
};
