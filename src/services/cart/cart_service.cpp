/*
 * Checks changes to the current sale's cart before making them. New items go through add(), which
 * validates the addition, may ask the cashier, and ends in put(). Edits of a line pass their
 * checks and end in change(). The paths that have to wait take a turn on m_changes first and hold
 * it to their end, so each sees the cart as the previous one left it. The transaction or its lines
 * may still be replaced from elsewhere during a wait, so both paths look again right before they
 * touch the cart.
 */
#include "services/cart/cart_service.h"

#include "core/localizations.h"
#include "core/money.h"
#include "domain/events/bus_events.h"
#include "services/rights/rights_checker.h"
#include "services/session/pos_session.h"

#include <cmath>

namespace {

constexpr int toastTop = 10;

} // namespace

// m_tracking is built from m_session and not from the parameter, which has been moved from by
// then. This relies on m_session being declared before m_tracking.
CartService::CartService(std::shared_ptr<POSSession> session, RightsChecker &rights, TransactionType transactionType)
    : m_session(std::move(session)), m_rights(rights), m_tracking(m_session, transactionType)
{
    // Another transaction has another cart, in which the selected line has no index, so the
    // selection is dropped. Passing this as the context ends the connection together with the
    // service.
    connect(m_session.get(), &POSSession::transactionChanged, this, [this] {
        if (m_selectedLine && !posCart().indexOf(m_selectedLine))
            selectLine(nullptr);
    });
}

POSCart &CartService::posCart() const
{
    // Looked up on every call, because the session may switch to another transaction. Don't keep
    // the reference across a co_await.
    return m_session->currentTransaction()->cart;
}

void CartService::selectLine(CartLinePtr line)
{
    if (std::exchange(m_selectedLine, line) != line)
        emit selectedLineChanged();
}

bool CartService::hasIncompleteLine() const
{
    return std::ranges::any_of(posCart().lines(), [](const auto &line) { return line->isNew && lacksTracking(*line); });
}

Task<bool> CartService::addItem(SearchItemResult result)
{
    return addFound(std::move(result), nullptr);
}

Task<bool> CartService::replaceCartLine(CartLinePtr line, POSItem item)
{
    return addFound({std::move(item)}, std::move(line));
}

Task<bool> CartService::addLine(CartLine line, bool allowMerge)
{
    // Keeps the service alive until the coroutine ends, even if its owner lets go during a wait.
    const auto self = shared_from_this();
    // The transaction is noted before the wait for a turn, so that isStillWanted() can tell
    // whether the sale changed while this call was queued.
    Addition addition{.transaction = m_session->currentTransaction(), .line = line, .allowMerge = allowMerge};
    const auto turn = co_await m_changes.takeTurn();
    co_return co_await add(std::move(addition));
}

Task<bool> CartService::addFound(SearchItemResult result, CartLinePtr replaced)
{
    const auto self = shared_from_this();
    const auto transaction = m_session->currentTransaction();
    const auto turn = co_await m_changes.takeTurn();

    const auto [batch, serial] = result.matchedFields;
    if (serial && m_tracking.isSerialInCart(*serial)) {
        m_session->prompts().showErrorDialog(valueOfFormat("serial_already_exist", {serial->toHtmlEscaped()}));
        co_return false;
    }

    auto line = CartLine::fromItem(result.item, m_session->profileData().taxes, m_session->profileData().currency,
                                   transaction->cart.lineCount());
    line.serialNumber = serial;
    line.batchCode = batch;
    if (batch) {
        line.expiryDate = co_await m_tracking.getExpiryDate(line.id, *batch);
    } else if (serial) {
        if (const auto own = co_await m_tracking.getBatchBySerialNumber(line.id, *serial))
            line.batchCode = own->batchId;
    }
    co_return co_await add({.transaction = transaction,
                            .line = std::move(line),
                            .hasPrice = result.item.priceListRate.has_value(),
                            .replaced = replaced});
}

Task<bool> CartService::add(Addition addition)
{
    if (!isStillWanted(addition) || !mayAdd(addition))
        co_return false;

    const CartLine &line = addition.line;
    // A replaced line of the same item will be gone, so its quantity must not count. With 3 on
    // that line and 2 on others, the check is for 2 + 1 = 3 instead of 5 + 1 = 6.
    const bool replacesSameItem = addition.replaced && addition.replaced->id == line.id;
    const double quantityInCart =
        replacesSameItem ? posCart().totalItemQtyWithoutLine(addition.replaced) : posCart().totalItemQty(line.id);
    if (const auto error = co_await checkMaximumQuantity(line, quantityInCart + 1)) {
        m_session->prompts().showToast(*error);
        co_return false;
    }

    // Only a discounted line of the same item raises the question; otherwise allowMerge stays as
    // the caller set it. The replaced line is left out, because put() removes it before adding.
    const auto isDiscountedTwin = [&](const CartLinePtr &other) {
        return other != addition.replaced && other->id == line.id && other->lineDiscountValue() != 0;
    };
    if (addition.allowMerge && std::ranges::any_of(posCart().lines(), isDiscountedTwin)) {
        const auto answer =
            co_await m_session->prompts().choose(valueOfFormat("item_already_exist", {line.title}),
                                                 valueOf("add_to_the_same_line"), valueOf("add_to_new_line"));
        // No answer cancels the addition, whereas false is an answer that asks for a new line.
        if (!answer)
            co_return false;
        addition.allowMerge = *answer;
    }

    // The rights check and the question may have waited, so the first look can be out of date.
    // Nothing waits between this one and put().
    if (!isStillWanted(addition))
        co_return false;
    put(std::move(addition));
    co_return true;
}

// An item that was meant for a sale which has been cleared since must not turn up in the next customer's, and one
// that comes too late for the checkout must not join a sale that was paid without it.
bool CartService::isStillWanted(const Addition &addition) const
{
    if (addition.transaction != m_session->currentTransaction() || !addition.transaction->isEditable())
        return false;
    if (!addition.replaced || posCart().indexOf(addition.replaced))
        return true;
    m_session->prompts().showToast(valueOf("cart_line_changed"));
    return false;
}

bool CartService::mayAdd(const Addition &addition) const
{
    if (addition.transaction->isOnline)
        return true;
    const auto &profile = m_session->profileData();
    if (profile.forceOnlineMode) {
        m_session->prompts().showNoInternetConnectionPopup();
        return false;
    }
    // Neither the server nor the cashier could price it.
    if (!addition.hasPrice && !profile.allowItemRateEditOnSales) {
        m_session->prompts().showToast(valueOf("missing_item_price"));
        return false;
    }
    return true;
}

void CartService::put(Addition addition)
{
    // Read before the line is moved into the cart. An incomplete line keeps its isNew flag, by
    // which hasIncompleteLine() finds it until saveLine() clears it.
    const bool isIncomplete = lacksTracking(addition.line);
    if (!isIncomplete)
        addition.line.isNew = false;
    // Removed through the cart and not through removeLine(), which would fire an event and clear
    // the selection halfway through the swap.
    if (addition.replaced)
        posCart().removeLine(addition.replaced);
    const auto line = posCart().addLine(std::move(addition.line), addition.allowMerge);
    if (isIncomplete)
        selectLine(line);

    m_session->events().fire(TransactionChangedEvent{});
    m_session->prompts().showTopToast(AppBotToastEnum::Success, valueOfFormat("item_added_successfully", {line->title}),
                                      toastTop);
    // Emitted last, when selectedLine() already gives the new line to a screen that opens its
    // editor.
    if (isIncomplete)
        emit cartInformationRequested();
}

Task<ValidationError> CartService::increaseLineQuantity(CartLinePtr line)
{
    return stepQuantity(std::move(line), 1);
}

Task<ValidationError> CartService::decreaseLineQuantity(CartLinePtr line)
{
    return stepQuantity(std::move(line), -1);
}

Task<ValidationError> CartService::stepQuantity(CartLinePtr line, double step)
{
    const auto self = shared_from_this();
    const auto turn = co_await m_changes.takeTurn();
    if (auto error = checkInCart(line))
        co_return error;

    CartLine edited = *line;
    // Lowering 1 gives 0, which skips the checks meant for quantities above 0 and lets change()
    // remove the line.
    edited.enteredQuantity = toPrecision(line->enteredQuantity + step);
    auto error = co_await checkQuantity(line, edited);
    // A line that is over a limit can always be lowered.
    if (!error && step > 0)
        error = co_await m_tracking.validateEnteredBatch(line, edited);
    if (!error && step > 0)
        error = co_await checkMaximumQuantity(edited, posCart().totalItemQtyWithoutLine(line) + edited.enteredQuantity);
    // Only the quantity is copied into the line, so anything else changed on it during the checks
    // is kept.
    co_return error ? error : change(line, [&](CartLine &own) { own.enteredQuantity = edited.enteredQuantity; });
}

Task<std::optional<LineRefusal>> CartService::saveLine(CartLinePtr line, CartLine edited)
{
    const auto self = shared_from_this();
    const auto turn = co_await m_changes.takeTurn();
    if (const auto error = checkInCart(line))
        co_return LineRefusal{*error};
    if (edited.enteredQuantity > 0) {
        if (auto refusal = co_await checkEdit(line, edited))
            co_return refusal;
    }

    edited.isNew = false;
    if (const auto error = change(line, [&](CartLine &own) { own = edited; }))
        co_return LineRefusal{*error};
    if (m_selectedLine == line)
        selectLine(nullptr);
    co_return std::nullopt;
}

// The supervisor comes last, so as not to be fetched for a change that is then refused anyway.
Task<std::optional<LineRefusal>> CartService::checkEdit(CartLinePtr line, CartLine edited) const
{
    if (const auto error = co_await checkQuantity(line, edited))
        co_return LineRefusal{*error};
    if (const auto error = co_await m_tracking.hasEnteredValidBatch(line, edited))
        co_return LineRefusal{.message = *error, .concernsTracking = true};
    if (const auto error = co_await m_tracking.hasEnterValidSerial(line, edited))
        co_return LineRefusal{.message = *error, .concernsTracking = true};
    // The line's old quantity is left out and the edited one counted instead: 4 on other lines and
    // an edited 2 make 6.
    const double quantityInSale = posCart().totalItemQtyWithoutLine(line) + edited.enteredQuantity;
    if (const auto error = co_await checkMaximumQuantity(edited, quantityInSale))
        co_return LineRefusal{*error};
    co_return std::nullopt;
}

ValidationError CartService::checkInCart(const CartLinePtr &line) const
{
    const bool isOpen = m_session->currentTransaction()->isEditable();
    return isOpen && posCart().indexOf(line) ? ValidationError() : valueOf("cart_line_changed");
}

Task<ValidationError> CartService::checkQuantity(CartLinePtr line, CartLine edited) const
{
    const double quantity = edited.enteredQuantity;
    if (auto refusal = m_quantityRule && quantity > 0 ? m_quantityRule(line, quantity) : std::nullopt)
        co_return refusal;
    // Measured against the line's present quantity too, so that a line above 1 can be lowered: 3
    // to 2 passes, since 2 is not above 3, while 1 to 2 is refused.
    if (edited.isSerialRequired && quantity > std::max(1.0, line->enteredQuantity))
        co_return valueOf("one_unit_per_serial");
    // The unit is fetched only for a fraction: 2.5 differs from its floor 2, whereas 2 does not. A
    // unit that isn't found refuses nothing.
    if (quantity > 0 && quantity != std::floor(quantity)) {
        const auto unit = co_await m_session->dbController().getLookupsRepository().getUOMById(edited.selectedUOM);
        if (unit && unit->mustBeWholeNumber)
            co_return valueOf("qty_error");
    }
    co_return std::nullopt;
}

Task<ValidationError> CartService::checkMaximumQuantity(POSItem item, double quantityInSale) const
{
    if (!item.exceedsMaxQuantity(quantityInSale) || co_await m_rights.checkTOTPFeature(AppFeatures::exceedLimits))
        co_return std::nullopt;
    co_return valueOf("Exceeded maximum allowed quantity");
}

ValidationError CartService::change(const CartLinePtr &line, const std::function<void(CartLine &)> &edit)
{
    // A validation may have replaced the lines while the checks waited.
    if (auto error = checkInCart(line))
        return error;
    posCart().editLine(line, edit);
    // This keeps it to one event per change, because removeLine() fires its own for a line that
    // ends at 0 or less.
    if (line->enteredQuantity > 0)
        m_session->events().fire(TransactionChangedEvent{});
    else
        removeLine(line);
    return std::nullopt;
}

ValidationError CartService::putUnitCounts(const CartLinePtr &line, double quantity, std::map<QString, int> counts)
{
    // The edit moves counts away, so it must not run more than once.
    return change(line, [&](CartLine &own) {
        own.update(quantity);
        own.lineUOMsWithQty = std::move(counts);
    });
}

void CartService::removeLine(CartLinePtr line)
{
    if (const auto index = posCart().indexOf(line))
        removeLineAtIndex(*index);
}

void CartService::removeLineAtIndex(int index)
{
    if (index < 0 || index >= posCart().lineCount())
        return;
    posCart().removeLineAt(index);
    // The selection is cleared whichever line was removed.
    selectLine(nullptr);
    m_session->events().fire(TransactionChangedEvent{});
}

void CartService::resetCart()
{
    posCart().replaceLines({});
}

double CartService::setDiscountPercent(double percent)
{
    // The sign is dropped, so -10 is passed on as 10. The result is read back, so the caller gets
    // what the cart holds and not its own argument.
    posCart().setDiscountPercent(std::abs(percent));
    return posCart().discountPercent();
}
