/*
 * Puts the open sale aside as a stored record, and brings such a record back into the cart.
 * Holding writes the record first and then starts a new sale. Resuming looks up the customer and
 * the items, clears the open sale, deletes the record and only then fills the cart. Both keep the
 * sale locked while they wait for dialogs, the database or other services. The id of the resumed
 * record marks its row in the list until the session replaces the transaction.
 */
#include "components/sale/holding/held_transaction_cubit.h"

#include "components/sale/sale_details.h"
#include "components/sale/sale_lifecycle.h"
#include "components/sale/sale_lock.h"
#include "components/sale/validation/sale_validation.h"
#include "core/localizations.h"
#include "core/money.h"
#include "services/cart/cart_service.h"
#include "services/items/item_service.h"
#include "services/sale/pos_transaction_manager.h"
#include "services/session/pos_session.h"

namespace {

const Logger logger = makeLogger("SalesTransactionCubit");

// Enough to take off what adding two binary numbers has put on.
constexpr int rateDecimals = 9;

// Each part keeps its own direction, so that an Arabic customer's name does not turn the codes around it.
QString labelOf(const POSTransaction &held)
{
    // The shift's id stands in until there is a server id: record 12 of Customer A in shift S3
    // reads 12 - Customer A - S3.
    return joinIsolated(
        {held.transactionId.value_or(QString()), held.customer.title, held.serverId.value_or(held.shiftId)}, " - ");
}

} // namespace

HeldTransactionCubit::HeldTransactionCubit(Controller *parent, SaleContext &context, SaleDetails &details,
                                           SaleValidation &validation, SaleLifecycle &lifecycle)
    : Controller(parent),
      m_context(context),
      m_details(details),
      m_validation(validation),
      m_lifecycle(lifecycle),
      m_held(this, {{"label", labelOf},
                    {"isSelected", [this](const POSTransaction &held) { return held.transactionId == m_selectedId; }}})
{
    connect(context.session.get(), &POSSession::transactionReplaced, this, [this] { m_selectedId.reset(); });
}

Task<> HeldTransactionCubit::loadHeldTransactions()
{
    const LoaderScope loading(m_isLoading);
    const auto manager = m_context.transactionManager();
    try {
        // Expired records go first, so that they neither appear in the list nor count towards the
        // maximum in canHoldTransaction.
        co_await manager.deleteExpiredHeldTransactions();
        m_held.setRows(co_await manager.getActiveHeldTransactions());
        m_errorText = QString();
    } catch (const std::exception &exception) {
        logger.error(QString("Error fetching held transactions: ") + exception.what());
        // The rows of the last successful load stay in place. The error text is what tells
        // canHoldTransaction that their count cannot be relied on.
        m_errorText = exception.what();
    }
}

Task<> HeldTransactionCubit::holdCurrentTransaction()
{
    // The pointer is kept because startAfresh gives the context another sale, while the last step
    // still asks whether this one was online.
    const auto sale = m_context.sale();
    const SaleLock lock(m_context);
    Prompts &prompts = m_context.prompts();
    if (!co_await prompts.confirm(valueOf("clear_hold_transaction"), valueOf("hold"), valueOf("cancel")))
        co_return;
    if (!co_await canHoldTransaction()) {
        prompts.showErrorDialog(valueOf("cannot_add_new_hold_transaction"));
        co_return;
    }
    if (m_context.isClosed())
        co_return;

    // A stored line has no offer markers: a gift would come back as an item that the cashier gave away.
    if (!m_context.isReadOnly() && m_validation.hasAppliedOffers())
        m_validation.dropOffers();
    // The record is written before the screen is cleared, so an exception from the write leaves
    // the sale open.
    co_await m_context.transactionManager().createTransaction(recordOf(*sale));
    m_context.startAfresh();
    // Online, reading the list again would fetch the server's stock, which knows nothing of what is held.
    if (!sale->isOnline)
        emit m_context.stockChanged();
}

Task<> HeldTransactionCubit::resumeHeldTransaction(POSTransaction held)
{
    // The lock belongs to restore and ends with it, so the balance request does not keep the
    // resumed sale locked.
    if (co_await restore(std::move(held)) && !m_context.isClosed())
        co_await m_context.customerService.setCustomerBalance();
}

Task<bool> HeldTransactionCubit::canHoldTransaction()
{
    co_await loadHeldTransactions();
    const POSProfileData &profile = m_context.profile();
    // The new record must still fit. With a maximum of 5, a sale can be held while 4 are stored,
    // but not while 5 are.
    co_return m_errorText->isEmpty()
        && profile.allowOnHoldTransactions &&m_held.count() < profile.maximumOnHoldTransactions;
}

POSTransaction HeldTransactionCubit::recordOf(const SalesTransactionViewModel &sale) const
{
    POSTransaction record = m_context.newRecord(sale);
    record.notes = m_details.notes();
    record.isHeld = true;
    record.isReadOnly = m_context.isReadOnly();
    // Items and cart lines are paired by position, so newRecord must keep the order and number of
    // the lines. The base price saved here comes back in lineOf as the origin price.
    for (std::size_t index = 0; POSTransactionItem & item : record.items)
        item.basePrice = sale.cart.lines()[index++]->baseRate().value_or(item.basePrice);
    return record;
}

Task<bool> HeldTransactionCubit::restore(POSTransaction held)
{
    const SaleLock lock(m_context);
    // The customer is looked up before anything is cleared, so if none is found, the open sale and
    // the held record both stay as they were.
    const auto customer = co_await m_context.customerService.getCustomerById(held.customer.id);
    if (!customer) {
        m_context.prompts().showErrorDialog(valueOf("held_transaction_customer_not_found"));
        co_return false;
    }
    std::vector<CartLine> lines;
    QStringList errors;
    for (const POSTransactionItem &stored : held.items) {
        // The number is the count of lines found so far, so a missing item leaves no gap: with the
        // second of three items gone, the others get 0 and 1.
        if (auto line = co_await lineOf(stored, static_cast<int>(lines.size())))
            lines.push_back(std::move(*line));
        else
            errors << valueOfFormat("item_not_found_format", {stored.id.toHtmlEscaped()});
    }
    // If the open sale is not cleared, the held record has not been touched yet and can be resumed
    // later.
    if (!co_await m_lifecycle.clearLocked({}))
        co_return false;
    // Before the cart is filled: after a failed write the sale would be both open and held, and could be sold twice.
    // With a line missing, the record is all that still tells what was in the sale.
    if (errors.isEmpty() && co_await m_context.transactionManager().deleteHeldTransaction(held.transactionId.value()))
        errors << valueOf("could_not_delete_held_transaction");
    if (m_context.isClosed())
        co_return false;

    const auto sale = m_context.sale();
    const double percent = held.grandTotalDiscountPercentage;
    sale->customer = customer;
    sale->invoiceId = held.serverId;
    sale->cart.replaceLines(std::move(lines));
    // A stored percentage wins, and the amount counts only without one. With 10 percent and an
    // amount of 20, the cart gets 10 percent; with 0 percent and 20, it gets the amount.
    if (percent == 0 && held.grandTotalDiscountValue > 0)
        sale->cart.updateFetchedData(0, {.discountValue = held.grandTotalDiscountValue});
    else
        sale->cart.setDiscountPercent(percent);
    m_details.setNotes(held.notes.value_or(QString()));
    m_context.isHeldReadOnly = held.isReadOnly;
    // This has to come after the clearing above, because a replaced transaction resets the id.
    m_selectedId = held.transactionId;

    // Missing items do not stop the sale from opening with the lines that were found, and all
    // messages share one dialog.
    if (!errors.isEmpty())
        m_context.prompts().showErrorDialog(errors.join("<br>"));
    emit m_context.stockChanged();
    co_return true;
}

Task<std::optional<CartLine>> HeldTransactionCubit::lineOf(POSTransactionItem stored, int lineNumber) const
{
    const auto item = co_await m_context.itemService->getItemById(stored.id);
    if (!item)
        co_return std::nullopt;
    // The item and the profile supply the current base data and taxes. The quantity, prices and
    // discount below then come from the record, so the sale resumes at the prices it was held
    // with.
    auto line = CartLine::fromItem(*item, m_context.profile().taxes, m_context.profile().currency, lineNumber);
    line.selectedUOM = stored.selectedUOM.value_or(line.defaultUOM);
    line.enteredQuantity = stored.quantity;
    line.enteredRate = stored.untaxedPrice;
    line.enteredDiscountValue = stored.discountValue;
    // The stored price has the discount taken off, so adding it back gives the rate before it. In
    // binary 0.1 + 0.2 comes to slightly more than 0.3, and rounding restores 0.3.
    line.rate = toPrecision(stored.untaxedPrice + stored.discountValue, rateDecimals);
    line.originPrice = stored.basePrice;
    line.serialNumber = stored.serialNumber;
    line.batchCode = stored.batchNumber;
    line.isNew = false;
    // The expiry date is not taken from the record but looked up again by item and batch, and a
    // line without a batch gets none here.
    if (stored.batchNumber)
        line.expiryDate = co_await m_context.cartService->tracking().getExpiryDate(stored.id, *stored.batchNumber);
    co_return line;
}
