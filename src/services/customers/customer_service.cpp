/*
 * Gives a transaction screen its customer and that customer's balance, both written straight into
 * the session's current transaction, which is the state shared with the rest of the screen. Edits
 * go to the manager, which changes the server and then the local store; most of them pass
 * mayEdit() before and succeeded() after, so that the caller gets a plain yes or no. A balance
 * comes from the server when online, and otherwise from the debt recorded on this device and the
 * profile's offline limit.
 */
#include "services/customers/customer_service.h"

#include "core/lists.h"
#include "core/localizations.h"
#include "services/session/pos_session.h"

// The manager is built from the member because the parameter has been moved from by then. This
// relies on m_session being declared before m_manager.
CustomerService::CustomerService(std::shared_ptr<POSSession> session, TransactionType transactionType)
    : m_session(std::move(session)), m_transactionType(transactionType), m_manager(m_session)
{}

// The flag belongs to the open transaction, so the answer can change when another transaction
// becomes the current one.
bool CustomerService::isOnline() const
{
    return m_session->currentTransaction()->isOnline;
}

std::optional<POSCustomer> CustomerService::defaultCustomer() const
{
    return m_session->profileData().defaultCustomer;
}

QString CustomerService::defaultCountryCode() const
{
    return m_session->profileData().defaultCountryCode.toUpper();
}

// Each list is replaced as soon as its own query ends. A form that reads them in between can see
// new and old lists side by side, and a query that throws leaves the later lists as they were.
Task<> CustomerService::reload()
{
    const auto repository = m_session->dbController().getLookupsRepository();
    m_lookups.territories = co_await repository.getTerritories();
    m_lookups.customerGroups = co_await repository.getPOSProfileCustomerGroups(m_session->sessionProfileId());
    m_lookups.customerTypes = co_await repository.getCustomerTypes();
    m_lookups.addressTypes = co_await repository.getAddressTypes();
    m_lookups.countries = co_await repository.getCountries();
}

Task<std::optional<POSCustomer>> CustomerService::getCustomerById(QString id) const
{
    return m_session->dbController().getCustomerRepository().getCustomerById(std::move(id));
}

Task<std::vector<POSCustomer>> CustomerService::loadCustomerPage(int offset, QString text,
                                                                 CustomerFilters filters) const
{
    return m_session->dbController().getCustomerRepository().loadCustomerPage(
        {.offset = offset,
         .text = std::move(text),
         .filters = std::move(filters),
         .customerGroups = mapTexts(m_session->profileData().customerGroups, &TitledItem::id)});
}

void CustomerService::setSelectedCustomer(std::optional<POSCustomer> customer) const
{
    m_session->currentTransaction()->customer = std::move(customer);
}

void CustomerService::setDefaultCustomer() const
{
    if (!m_session->currentTransaction()->hasCustomer())
        setSelectedCustomer(defaultCustomer());
}

// Not a coroutine itself: the customer is selected during the call, and the returned task stands
// only for fetching the balance.
Task<> CustomerService::setCustomerWithBalance(POSCustomer customer) const
{
    setSelectedCustomer(std::move(customer));
    return setCustomerBalance();
}

Task<> CustomerService::setCustomerBalance() const
{
    const auto sale = m_session->currentTransaction();
    // Cleared before the first wait, so that a slow or failed request does not leave the previous
    // customer's figures standing.
    sale->customerBalance = POSCustomerBalance{};
    if (!sale->hasCustomer())
        co_return;

    // A copy, because the selection may change during the waits below.
    const POSCustomer customer = **sale->customer;
    std::optional<POSCustomerBalance> balance;
    // With forceOnlineMode the server is asked even while the transaction is offline, and there is
    // no fallback to the local figures if it gives no answer.
    if (sale->isOnline || m_session->profileData().forceOnlineMode) {
        const LoaderScope busy(sale->isBusy);
        balance = co_await m_manager.getCustomerBalance(customer.id);
    } else if (customer.creditLimit > 0) {
        // Customers without a credit limit of their own keep the empty balance. The stored record
        // is read first, since the selected copy may lack debt from later offline sales.
        balance = offlineBalanceOf(co_await m_manager.latest(customer));
    }
    // One customer's credit must not be granted to the one who was chosen meanwhile.
    if (balance && sale->hasCustomer() && sale->selectedCustomerId() == customer.id)
        sale->customerBalance = *balance;
}

Task<double> CustomerService::getCustomerBalance(QString customerId) const
{
    const auto balance = co_await m_manager.getCustomerBalance(customerId);
    co_return balance ? balance->totalUnpaid : 0;
}

// Offline, the unpaid amount is added to the stored debt, so a second call for the same sale would
// count it twice. Nothing happens unless the sale is submitted and its customer has a credit limit
// above zero.
Task<> CustomerService::updateCustomerBalanceAfterTransaction() const
{
    const auto sale = m_session->currentTransaction();
    const auto *submitted = sale->stateAs<TransactionSubmittedState>();
    const std::optional<POSCustomer> customer = sale->customer;
    if (!submitted || !customer || customer->creditLimit <= 0)
        co_return;

    if (sale->isOnline) {
        sale->customerBalance = POSCustomerBalance{.totalUnpaid = submitted->transaction.balanceAfter,
                                                   .creditLimit = customer->creditLimit};
        co_return;
    }
    // A return counts what remains of it, and other transactions count their unpaid total. With
    // 100 stored and 30 unpaid, the customer then owes 130.
    const double unpaid =
        m_transactionType == TransactionType::Returns ? sale->remainingAmount() : sale->totalUnpaidAmount();
    const POSCustomer stored = co_await m_manager.updateCustomerAfterTransaction(*customer, unpaid);
    POSCustomerBalance balance = offlineBalanceOf(stored);
    // offlineBalanceOf() does not fill in the company, so the one already in the sale is carried
    // over.
    balance.company = sale->customerBalance->company;
    sale->customer = stored;
    sale->customerBalance = balance;
}

Task<ValidationError> CustomerService::createCustomer(POSCustomer customer, BuyerIds zatcaBuyerIds) const
{
    // Handed back as the error instead of shown in a dialog, because here the caller does the
    // showing.
    if (!isOnline())
        co_return valueOf("customer_editing_online_only");
    const auto created = co_await m_manager.addNewCustomer(customer, zatcaBuyerIds);
    if (!created)
        co_return created.error();
    // By the time the caller learns of the success, the new customer has been selected and the
    // balance request has ended.
    co_await setCustomerWithBalance(*created);
    co_return std::nullopt;
}

Task<bool> CustomerService::updateCustomer(POSCustomer customer) const
{
    co_return succeeded(co_await m_manager.updateCustomerDetails(customer));
}

Task<std::optional<QString>> CustomerService::createAddress(CustomerAddress address) const
{
    if (!co_await mayEdit())
        co_return std::nullopt;
    const auto addressId = co_await m_manager.createAddress(address);
    if (addressId)
        co_return *addressId;
    // An empty text means that the user has already been told, so a second dialog is avoided.
    if (!addressId.error().isEmpty())
        co_await m_session->prompts().showErrorDialog(addressId.error());
    co_return std::nullopt;
}

Task<bool> CustomerService::updateCustomerAddress(CustomerAddress address) const
{
    // The && keeps the manager from being called at all once mayEdit() has refused. The address,
    // email and phone methods below rely on the same order.
    co_return co_await mayEdit() && succeeded(co_await m_manager.updateCustomerAddress(address));
}

Task<bool> CustomerService::deleteCustomerAddress(QString customerId, QString addressId) const
{
    co_return co_await mayEdit() && succeeded(co_await m_manager.deleteCustomerAddress(customerId, addressId));
}

Task<bool> CustomerService::createCustomerEmail(POSCustomerEmail email) const
{
    co_return co_await mayEdit() && succeeded(co_await m_manager.createCustomerEmail(email));
}

Task<bool> CustomerService::deleteCustomerEmail(QString customerId, QString email) const
{
    co_return co_await mayEdit() && succeeded(co_await m_manager.deleteCustomerEmail(customerId, email));
}

Task<bool> CustomerService::createCustomerPhone(POSCustomer customer, QString phone) const
{
    co_return co_await mayEdit() && succeeded(co_await m_manager.createCustomerPhone(customer, phone));
}

Task<bool> CustomerService::deleteCustomerPhone(QString customerId, QString phone) const
{
    co_return co_await mayEdit() && succeeded(co_await m_manager.deleteCustomerPhone(customerId, phone));
}

// Shows the reason itself when it refuses, so callers only have to give up quietly.
Task<bool> CustomerService::mayEdit() const
{
    if (isOnline())
        co_return true;
    co_await m_session->prompts().showErrorDialog(valueOf("customer_editing_online_only"));
    co_return false;
}

// A failure with an empty text still gives false, but without a toast, as the user has been told
// already.
bool CustomerService::succeeded(const Result<> &outcome) const
{
    if (!outcome && !outcome.error().isEmpty())
        m_session->prompts().showToast(outcome.error());
    return outcome.has_value();
}

// The debt is the customer's, but the limit is the profile's. A customer with a limit of 500 and a
// debt of 50, under a profile limit of 200, gets 50 owed against 200.
POSCustomerBalance CustomerService::offlineBalanceOf(const POSCustomer &customer) const
{
    return {.totalUnpaid = customer.totalUnpaidAmountOffline,
            .creditLimit = m_session->profileData().offlineMaximumCustomerCreditLimit};
}
