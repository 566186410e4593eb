/*
 * Carries customer changes to the server and, once it has accepted them, into the local store. The
 * change methods share one path: call the API, turn a refusal into its message, then hand the
 * local write to mirror(), which also refreshes the customer in the open transaction. An error can
 * therefore come from either side, and one from mirror() means that the server already has the
 * change. Debt from offline sales takes another way: updateCustomerAfterTransaction() touches the
 * local store alone.
 */
#include "services/customers/pos_customer_manager.h"

#include "core/localizations.h"
#include "server/customers/customer_changes.h"
#include "services/session/pos_session.h"

namespace {

const Logger logger = makeLogger("Customer Manager");

// Call it only for a reply that has failed, since only then is there an error to read. The result
// converts to a Result of whatever value type, which lets one helper serve all the methods.
template <typename T>
std::unexpected<QString> refusal(const ApiResult<T> &reply)
{
    return std::unexpected(reply.error().message);
}

} // namespace

Task<Result<POSCustomer>> POSCustomerManager::addNewCustomer(POSCustomer customer, BuyerIds zatcaBuyerIds) const
{
    const auto creation = CreateCustomerIn::fromDomainModel(customer, zatcaBuyerIds);
    // Looked up in the local store before the server is asked, so a known duplicate creates
    // nothing on either side.
    if (co_await customers().hasCustomerWithPhone(creation.phone))
        co_return std::unexpected(valueOf("customer_already_exist"));

    const auto reply = co_await m_session->api().callApi(m_session->client().createCustomer(creation));
    if (!reply)
        co_return refusal(reply);
    // The local record is what the caller passed in plus the id that the server assigned; nothing
    // else is taken from the reply.
    const POSCustomer created = customer.withNewId(reply->data.id, zatcaBuyerIds);
    const auto stored = co_await mirror(created.id, customers().saveCustomer(created));
    // Result<POSCustomer> is spelled out because a bare customer and an unexpected have no common
    // type for the conditional.
    co_return stored ? Result<POSCustomer>(created) : std::unexpected(stored.error());
}

Task<Result<>> POSCustomerManager::updateCustomerDetails(POSCustomer customer) const
{
    // The caller's copy may be older than the last offline sale, and the write below stores this
    // total too. If a form was opened at 100 and a sale has since raised the debt to 130, saving
    // without this line would put 100 back.
    customer.totalUnpaidAmountOffline = (co_await latest(customer)).totalUnpaidAmountOffline;
    const auto reply = co_await m_session->api().callApi(
        m_session->client().updateCustomer(UpdateCustomerIn::fromDomainModel(customer)));
    if (!reply)
        co_return refusal(reply);
    co_return co_await mirror(customer.id, customers().updateExistingCustomer(customer));
}

Task<Result<QString>> POSCustomerManager::createAddress(CustomerAddress address) const
{
    const auto reply = co_await m_session->api().callApi(
        m_session->client().createCustomerAddress({address, m_session->sessionProfileId()}));
    if (!reply)
        co_return refusal(reply);
    // The server assigns the id, so it must be filled in before the address is stored; otherwise
    // later edits and deletions could not name it.
    address.addressId = reply->data.id;
    const auto stored = co_await mirror(address.customerId, customers().saveAddresses({address}));
    co_return stored ? Result<QString>(reply->data.id) : std::unexpected(stored.error());
}

Task<Result<>> POSCustomerManager::updateCustomerAddress(CustomerAddress address) const
{
    const auto reply = co_await m_session->api().callApi(m_session->client().updateCustomerAddress({address}));
    if (!reply)
        co_return refusal(reply);
    // The id is taken from the reply here as well, so the local copy carries the one the server
    // answered with.
    address.addressId = reply->data.id;
    co_return co_await mirror(address.customerId, customers().saveAddresses({address}));
}

Task<Result<>> POSCustomerManager::deleteCustomerAddress(QString customerId, QString addressId) const
{
    const auto reply =
        co_await m_session->api().callApi(m_session->client().deleteCustomerAddress(customerId, addressId));
    if (!reply)
        co_return refusal(reply);
    co_return co_await mirror(customerId, customers().deleteCustomerAddress(customerId, addressId));
}

Task<Result<>> POSCustomerManager::createCustomerEmail(POSCustomerEmail email) const
{
    const auto reply =
        co_await m_session->api().callApi(m_session->client().createCustomerEmail({email.customerId, email.email}));
    if (!reply)
        co_return refusal(reply);
    co_return co_await mirror(email.customerId, customers().saveEmails({email}));
}

Task<Result<>> POSCustomerManager::deleteCustomerEmail(QString customerId, QString email) const
{
    const auto reply = co_await m_session->api().callApi(m_session->client().deleteCustomerEmail(customerId, email));
    if (!reply)
        co_return refusal(reply);
    co_return co_await mirror(customerId, customers().deleteCustomerEmail(customerId, email));
}

Task<Result<>> POSCustomerManager::createCustomerPhone(POSCustomer customer, QString phone) const
{
    // The stored record replaces the caller's copy, because the whole customer is passed on to the
    // local write below.
    customer = co_await latest(customer);
    const auto reply = co_await m_session->api().callApi(m_session->client().createCustomerPhone({customer.id, phone}));
    if (!reply)
        co_return refusal(reply);
    co_return co_await mirror(customer.id, customers().saveCustomerPhone(customer, phone));
}

Task<Result<>> POSCustomerManager::deleteCustomerPhone(QString customerId, QString phone) const
{
    const auto reply = co_await m_session->api().callApi(m_session->client().deleteCustomerPhone(customerId, phone));
    if (!reply)
        co_return refusal(reply);
    co_return co_await mirror(customerId, customers().deleteCustomerPhone(customerId, phone));
}

Task<std::optional<POSCustomerBalance>> POSCustomerManager::getCustomerBalance(QString customerId) const
{
    const auto reply = co_await m_session->api().call(
        m_session->client().getCustomerBalance(customerId, m_session->sessionProfileId()), err(ApiCodes::offline, {}));
    // The failure's text is dropped, so callers cannot tell a refusal from a lost connection.
    co_return reply ? std::optional(reply->data) : std::nullopt;
}

Task<POSCustomer> POSCustomerManager::latest(POSCustomer customer) const
{
    co_return (co_await customers().getCustomerById(customer.id)).value_or(customer);
}

Task<POSCustomer> POSCustomerManager::updateCustomerAfterTransaction(POSCustomer customer, double unpaidAmount) const
{
    // The sum must start from the stored total: a stale copy would lose the debt added since it
    // was read.
    customer = co_await latest(customer);
    customer.totalUnpaidAmountOffline = (Money(customer.totalUnpaidAmountOffline) + Money(unpaidAmount)).amount();
    // Unlike in mirror(), an exception from the store is not caught here and reaches the caller.
    co_await customers().updateExistingCustomer(customer);
    co_return customer;
}

POSCustomerRepository POSCustomerManager::customers() const
{
    return m_session->dbController().getCustomerRepository();
}

// Awaits the local write, and lets the open transaction see it when it is this customer's.
Task<Result<>> POSCustomerManager::mirror(QString customerId, Task<> write) const
{
    // The server has accepted the change by now, so a failure here leaves the two sides different.
    // It is logged and returned as an error, and trying again would send the change to the server
    // a second time.
    try {
        co_await write;
        // Read back after the write, so that the transaction receives the complete stored record
        // and not just the changed part.
        const auto stored = co_await customers().getCustomerById(customerId);
        // Fetched after the waits, because another transaction or customer may have been chosen
        // meanwhile. If no record is found, the sale keeps the customer it has.
        const auto sale = m_session->currentTransaction();
        if (stored && sale->hasCustomer() && sale->selectedCustomerId() == customerId)
            sale->customer = stored;
    } catch (const std::exception &exception) {
        logger.error("Could not store the change of customer " + customerId + ": " + exception.what());
        co_return std::unexpected(valueOf("customer_change_not_stored"));
    }
    co_return Result<>();
}
