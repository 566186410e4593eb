/*
 * Turns the server's lines into cart lines and limits how far they may be raised. Both
 * cartLinesOf() overloads look the items up locally through oneUnitOfEach() and then copy the
 * server's values over by position. replace() puts the result into the cart and records the
 * ceilings, which checkCeiling() consults when a quantity is to change.
 */
#include "screens/material_requests/details/transfer_lines.h"

#include "core/lists.h"
#include "core/localizations.h"
#include "core/money.h"
#include "domain/events/bus_events.h"
#include "services/items/item_service.h"
#include "services/session/pos_session.h"

namespace {

// The most that one sale may hold says nothing about a transfer.
POSItem forTransfer(POSItem item)
{
    item.maxAllowedQtyPerTransaction.reset();
    return withoutTracking(std::move(item));
}

} // namespace

TransferLines::TransferLines(Controller *parent, const MaterialRequestContext &context, AddItem addItem)
    : RequestLines(parent, context, TransactionType::Sales, std::move(addItem)), m_session(*context.session)
{
    // The cart's service asks this rule about quantities, so the ceiling also holds for increases
    // that come from addOrRaise().
    service().setQuantityRule(std::bind_front(&TransferLines::checkCeiling, this));
    // Passes the cart's general event on as the request's own, which is what makes the details
    // screen drop its validation.
    m_session.events().on<TransactionChangedEvent>(
        this, [this](const TransactionChangedEvent &) { m_session.events().fire(MaterialRequestChangedEvent{}); });
}

Task<Result<std::vector<CartLine>>> TransferLines::cartLinesOf(MaterialRequestDetails request)
{
    auto lines = co_await oneUnitOfEach(mapTexts(request.items, &MaterialRequestDetailsItem::itemCode));
    // Lines and items are paired by index, so oneUnitOfEach() must give one line per code in the
    // order of the codes. After a failed lookup the loop is skipped and the error is returned.
    for (std::size_t i = 0; lines && i < lines->size(); ++i) {
        CartLine &line = (*lines)[i];
        line.enteredQuantity = request.items[i].qty;
        line.selectedUOM = request.items[i].uom.value_or(line.defaultUOM);
        line.pickingLocation = request.items[i].pickingLocation;
        line.setPrice(request.items[i].priceListRate);
    }
    co_return lines;
}

Task<Result<std::vector<CartLine>>> TransferLines::cartLinesOf(ValidateMaterialRequestOut validation)
{
    // This reply sets no price, so the lines keep the one that came with the local item.
    auto lines = co_await oneUnitOfEach(mapTexts(validation.items, &MaterialRequestItemOut::itemCode));
    for (std::size_t i = 0; lines && i < lines->size(); ++i) {
        CartLine &line = (*lines)[i];
        line.enteredQuantity = validation.items[i].qty;
        line.selectedUOM = validation.items[i].uom;
        line.pickingLocation = validation.items[i].pickingLocation;
    }
    co_return lines;
}

void TransferLines::replace(std::vector<CartLine> lines)
{
    cart().replaceLines(std::move(lines));
    // The ceilings are keyed by line, so those of the replaced lines must go, and the new ones are
    // read from the cart after it has taken its lines.
    m_ceilings.clear();
    for (const CartLinePtr &line : cart().lines())
        m_ceilings[line] = line->enteredQuantity;
}

Task<bool> TransferLines::addOrRaise(POSItem item)
{
    // Scanning an item that is already listed raises its line instead of adding a second one.
    const auto *line = firstWhere(cart().lines(), [&](const CartLinePtr &other) { return other->id == item.id; });
    if (!line)
        co_return co_await add(forTransfer(item));
    const ValidationError refusal = co_await service().increaseLineQuantity(*line);
    // A refusal's text takes the place of the success message, so the toast appears in both cases.
    m_session.prompts().showToast(refusal.value_or(valueOfFormat("item_added_successfully", {item.title})));
    co_return !refusal;
}

std::vector<MaterialRequestItemIn> TransferLines::toTransferItems() const
{
    return mapL(cart().lines(), [](const CartLinePtr &line) {
        return MaterialRequestItemIn{
            .itemCode = line->id,
            .qty = line->enteredQuantity,
            .pickingLocation = line->pickingLocation.transform([](const TitledItem &location) { return location.id; })};
    });
}

Task<Result<std::vector<CartLine>>> TransferLines::oneUnitOfEach(QStringList itemCodes)
{
    const auto items = co_await itemList()->actions().items()->getItemsById(itemCodes);
    // One unknown item fails the whole request, since leaving it out would shift the positions
    // that the callers pair by.
    if (const auto code = firstMissingCode(itemCodes, items))
        co_return std::unexpected(valueOfFormat("item_not_found_format", {*code}));
    std::vector<CartLine> lines;
    const POSProfileData &profile = m_session.profileData();
    for (const POSItem &item : items) {
        // The size before the insertion serves as the line's position: 0, 1, 2 and so on.
        lines.push_back(
            CartLine::fromItem(forTransfer(item), profile.taxes, profile.currency, static_cast<int>(lines.size())));
        lines.back().isNew = false;
    }
    co_return lines;
}

// A line loaded with 5 and lowered to 3 may go back up to 5, but 6 is refused. A line the user
// added has no recorded ceiling and is held to its own quantity field.
ValidationError TransferLines::checkCeiling(const CartLinePtr &line, double quantity) const
{
    const double ceiling = m_ceilings.contains(line) ? m_ceilings.at(line) : line->quantity;
    // The entered quantity counts too, so a line already above its ceiling can still be lowered:
    // with a ceiling of 2 and 4 entered, 3 passes and 5 does not.
    if (quantity <= std::max(ceiling, line->enteredQuantity))
        return std::nullopt;
    // Stock can be negative, in which case the message names 0 as the limit.
    return valueOfFormat("transfer_quantity_above_limit", {asShortest(std::max(0.0, ceiling))});
}
