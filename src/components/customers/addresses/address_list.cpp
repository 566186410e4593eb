/*
 * Keeps one customer's addresses as rows and runs the adding, changing and deleting of them. Each
 * action passes a copy of its address to a coroutine that holds m_isBusy, so another action is
 * ignored until the first has ended. The rows change after the address form was accepted or the
 * server has deleted the address.
 */
#include "components/customers/addresses/address_list.h"

#include "components/customers/addresses/address_form.h"
#include "components/customers/form/confirmed_deletion.h"
#include "services/session/pos_session.h"

AddressList::AddressList(QObject *parent, const CustomerService &service, const std::optional<POSCustomer> &customer)
    : Controller(parent), m_service(service)
{
    if (!customer)
        return;
    m_customerId = customer->id;
    m_rows.reset(customer->addresses.value_or(std::vector<CustomerAddress>()));
}

void AddressList::add()
{
    if (canAdd() && !m_isBusy)
        start(showForm({.customerId = *m_customerId}));
}

void AddressList::edit(int row)
{
    if (m_rows.hasRow(row) && !m_isBusy)
        start(showForm(m_rows.at(row)));
}

void AddressList::remove(int row)
{
    if (m_rows.hasRow(row) && !m_isBusy)
        start(deleteAddress(m_rows.at(row)));
}

Task<> AddressList::showForm(CustomerAddress address)
{
    const LoaderScope busy(m_isBusy);
    const auto form = makeController<AddressForm>(m_service, address);
    if (!co_await m_service.session().navigator().showDialog({"CustomerAddressWidget", form}))
        co_return;
    // A changed address loses its old row and comes back at the end of the list, as it was last
    // saved.
    drop(address);
    m_rows.append(form->address());
}

Task<> AddressList::deleteAddress(CustomerAddress address)
{
    const LoaderScope busy(m_isBusy);
    // The server is asked after the user has agreed, and the row stays if either of them refuses.
    if (co_await confirmDeletion(m_service.session().prompts())
        && co_await m_service.deleteCustomerAddress(address.customerId, address.addressId.value()))
        drop(address);
}

void AddressList::drop(const CustomerAddress &address)
{
    // The row is found by comparing whole addresses, so this needs the address as it was before
    // the change.
    m_rows.removeAt(m_rows.indexWhere([&](const CustomerAddress &row) { return row == address; }));
}
