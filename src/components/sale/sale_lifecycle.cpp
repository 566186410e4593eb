/*
 * Takes a sale from loading to clearing and through a reload of the master data. Loading and
 * reloading share readMasterData(), whose result goes to enterProfile(), which either starts the
 * sale or marks it as failed. Clearing asks the user, deletes the drafts and then puts an empty
 * transaction in place. These operations hold a SaleLock while they wait, and check afterwards
 * whether the screen has closed in the meantime.
 */
#include "components/sale/sale_lifecycle.h"

#include "components/sale/sale_details.h"
#include "components/sale/sale_lock.h"
#include "core/localizations.h"
#include "core/routes.h"
#include "printing/templates/template_parser.h"
#include "services/items/item_service.h"
#include "services/sale/pos_transaction_manager.h"
#include "services/session/pos_session.h"

namespace {

const Logger logger = makeLogger("SalesTransactionController");

// Returns the first problem found, or nothing when the profile can be used. A missing payment
// method is reported before a missing print format.
ValidationError validateMasterData(const POSProfileData &profile)
{
    if (profile.paymentMethods.empty())
        return valueOf("pos_no_payment_methods");
    if (profile.receiptPrintFormat.isEmpty())
        return valueOf("pos_no_print_format");
    try {
        // Parsed only to see whether it throws; the result is dropped.
        parseTemplate(profile.receiptPrintFormat);
    } catch (const TemplateError &error) {
        logger.error(error.what());
        return valueOf("unsupported_print_format");
    }
    return std::nullopt;
}

} // namespace

Task<> SaleLifecycle::load()
{
    // Loading forgets a stored record but keeps its cart, which could then be sold a second time.
    if (m_context.sale()->isStored())
        m_context.startAfresh();
    {
        // The block ends the lock before the balance is requested, so the sale does not stay
        // locked for that.
        const SaleLock lock(m_context);
        m_context.sale()->startLoading();
        try {
            enterProfile(co_await readMasterData());
        } catch (const std::exception &failure) {
            // Rather than wait for a read that failed, the screen says so, and a reload tries again.
            logger.error(QString("The sale could not be loaded: %1").arg(failure.what()));
            enterProfile(valueOf("sale_load_failed"));
        }
    }
    if (!m_context.isClosed())
        co_await m_context.customerService.setCustomerBalance();
}

Task<bool> SaleLifecycle::clear(ClearOptions options)
{
    // Nothing waits between this check and the lock, so two presses cannot both get through.
    if (m_context.isLocked || m_context.isClosed())
        co_return false;
    const SaleLock lock(m_context);
    co_return co_await clearLocked(options);
}

Task<bool> SaleLifecycle::clearLocked(ClearOptions options)
{
    // The screen may close while the question is open, and nothing has been deleted at this point.
    if (!co_await confirmClear(options) || m_context.isClosed())
        co_return false;
    // Has to be read before the sale is replaced, because sale() returns the new, empty one
    // afterwards.
    const bool givesStockBack = options.clearHeld || m_context.sale()->stateAs<TransactionCreatedState>();
    co_await m_context.transactionManager().deleteDraftTransactions(options.clearHeld);
    m_context.startAfresh(options.isOnline);
    if (givesStockBack)
        emit m_context.stockChanged();
    // False here means that the screen closed during the deletion. The drafts are gone by then,
    // but the caller must not go on.
    co_return !m_context.isClosed();
}

Task<> SaleLifecycle::toggleOnlineMode()
{
    // The balance is requested only after the switch, so that it is read for the new transaction.
    // A declined question leaves mode and balance alone.
    if (co_await clear({.isOnline = !m_context.sale()->isOnline}))
        co_await m_context.customerService.setCustomerBalance();
}

Task<> SaleLifecycle::reloadMasterData(bool forceFullReload)
{
    {
        const SaleLock lock(m_context);
        // Held sales are asked about first, then the open one, so the user may see two questions.
        // Declining either ends the reload before anything is deleted. clearLocked() is used
        // because clear() would refuse under the lock taken above.
        if (!co_await confirmClearingHeld() || !co_await clearLocked({.clearHeld = true}))
            co_return;
        co_await m_context.session->navigator().pushNamed(
            Routes::masterData, MasterDataArguments{.posProfileId = m_context.session->sessionProfileId(),
                                                    .forceFullReload = forceFullReload,
                                                    .canCancel = true});
        const auto error = co_await readMasterData();
        if (m_context.isClosed())
            co_return;
        m_context.startAfresh();
        // The profile may have another default customer now.
        m_context.customerService.setSelectedCustomer(std::nullopt);
        // An error from reading wins, and the profile is checked only when there is none. Either
        // kind makes enterProfile() fail the loading instead of starting the sale.
        enterProfile(error ? error : validateMasterData(m_context.profile()));
        emit m_context.stockChanged();
    }
    co_await m_context.customerService.setCustomerBalance();
}

Task<bool> SaleLifecycle::confirmClear(ClearOptions options) const
{
    const auto sale = m_context.sale();
    const auto *submitted = sale->stateAs<TransactionSubmittedState>();
    // Three cases need no question: the caller wants none, the sale is empty, or it is submitted
    // and printed. A submitted sale with a print count of 0 still asks, since its receipt would be
    // lost.
    if (!options.warnAboutNonEmptyTransaction || sale->isEmpty() || (submitted && submitted->printCount > 0))
        co_return true;

    emit m_context.screenFocusRequested();
    // Without a requested mode this compares the sale's mode with itself, giving false and the
    // plain wording for clearing.
    const bool switchesMode = options.isOnline.value_or(sale->isOnline) != sale->isOnline;
    co_return co_await m_context.prompts().confirm(switchesMode ? valueOf("toggle_transaction_online_status")
                                                                : valueOf("clear_transaction"),
                                                   valueOf("proceed"), valueOf("cancel"));
}

Task<bool> SaleLifecycle::confirmClearingHeld() const
{
    const int count = co_await m_context.transactionManager().getNumActiveHeldTransactions();
    if (count == 0)
        co_return true;
    co_return co_await m_context.prompts().confirm(
        valueOfFormat("clear_held_transactions_confirmation_format", {QString::number(count)}),
        valueOf("clear_held_transactions"), valueOf("cancel"));
}

Task<ValidationError> SaleLifecycle::readMasterData()
{
    // The profile comes first, and without it the sales persons and customers are not read.
    if (!co_await m_context.session->reloadProfileData())
        co_return valueOf("POS Profile not found");
    co_await m_details.loadSalesPersons();
    co_await m_context.customerService.reload();
    // A missing role is reported last, after the lists have been loaded.
    co_return m_context.roleError();
}

void SaleLifecycle::enterProfile(const ValidationError &error)
{
    if (m_context.isClosed())
        return;
    if (error)
        return m_context.sale()->failLoading(*error);
    // The default customer is set on a sale that already has its profile. The item sync is
    // switched on last, and not at all when loading failed.
    m_context.sale()->initFromProfile(m_context.profile());
    m_context.customerService.setDefaultCustomer();
    m_context.itemService->toggleSyncData(true);
}
