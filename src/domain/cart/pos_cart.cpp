/*
 * Keeps the lines of a cart, their running sums and the server's figures, and answers a total from
 * the server's figure when there is one and from the sums otherwise. Lines change through
 * editLine() or the add, remove and replace methods, which bring m_sums up to date before they
 * emit changed(), so its listeners read current sums. None of these touches m_fetched: the
 * server's figures keep winning until clearFetchedData() or updateFetchedData() is called.
 */
#include "domain/cart/pos_cart.h"

#include "core/event_bus.h"
#include "core/lists.h"
#include "core/money.h"
#include "domain/events/bus_events.h"

#include <QSet>

namespace {

// Every line is made here, as a changeable object, which is what lets editLine() cast the const away.
CartLinePtr share(CartLine line)
{
    return std::make_shared<CartLine>(std::move(line));
}

std::optional<QString> locationIdOf(const CartLine &line)
{
    return line.pickingLocation.transform([](const TitledItem &location) { return location.id; });
}

} // namespace

POSCart::POSCart(EventBus &events) : m_events(events) {}

std::optional<int> POSCart::indexOf(const CartLinePtr &line) const
{
    // Compares pointers, so another line with equal contents is not a match.
    const auto found = std::ranges::find(m_lines, line);
    return found == m_lines.end() ? std::nullopt : std::optional(static_cast<int>(found - m_lines.begin()));
}

double POSCart::netTotal() const
{
    return m_fetched.netTotal.value_or(m_sums.net);
}

double POSCart::totalTaxes() const
{
    return m_fetched.totalTaxes.value_or(m_sums.taxes);
}

double POSCart::total() const
{
    // Line nets come in rounded but line taxes do not, so their sum is rounded here.
    return m_fetched.total.value_or(toPrecision(m_sums.net + m_sums.taxes));
}

// Rounded once, as the amount is written rather than by its binary value, so that the total, the discount and the
// grand total that are shown, stored and sent add up, and 10 percent of 10.05 is 1.01.
double POSCart::discountValue() const
{
    // An absent, zero or negative server amount falls through to the percentage: 10 percent of 200
    // is 20.
    if (m_fetched.discountValue > 0)
        return *m_fetched.discountValue;
    return roundedAsWritten(withoutNoise(m_discountPercent / 100 * total()));
}

double POSCart::grandTotal() const
{
    return m_fetched.grandTotal.value_or((Money(total()) - Money(discountValue())).amount());
}

double POSCart::outstandingAmount() const
{
    return m_fetched.outstandingAmount.value_or(grandTotal());
}

bool POSCart::allItemsFree() const
{
    return std::ranges::all_of(m_lines, &CartLine::isOfferLine);
}

double POSCart::cartLinesTotalQty() const
{
    return sumOf(m_lines, &CartLine::enteredQuantity);
}

int POSCart::cartLinesCountDistinct() const
{
    QSet<QString> itemCodes;
    itemCodes.reserve(lineCount());
    for (const auto &line : m_lines)
        itemCodes.insert(line->id);
    return static_cast<int>(itemCodes.size());
}

double POSCart::totalItemQty(const QString &itemCode) const
{
    return sumOf(m_lines, [&](const CartLinePtr &line) { return line->id == itemCode ? line->enteredQuantity : 0; });
}

double POSCart::totalItemQtyWithoutLine(const CartLinePtr &line) const
{
    // Leaves the line out by pointer, so other lines of the same item still count.
    return sumOf(m_lines, [&](const CartLinePtr &other) {
        return other != line && other->id == line->id ? other->enteredQuantity : 0;
    });
}

CartLinePtr POSCart::addLine(CartLine line, bool allowMergeWithExistingLine)
{
    if (const auto target = allowMergeWithExistingLine ? mergeTargetOf(line) : nullptr) {
        // A merge takes over just the quantity; the target keeps its own rate and discount.
        editLine(target, [&](CartLine &merged) { merged.enteredQuantity += line.enteredQuantity; });
        return target;
    }

    const int index = lineCount();
    const auto added = share(std::move(line));
    m_lines.push_back(added);
    // The new line is the last one, so adding it gives the same sums as recount().
    m_sums.add(*added);
    emit lineAdded(index);
    emit changed();
    m_events.fire(LineAddedToCartEvent{added});
    return added;
}

void POSCart::editLine(const CartLinePtr &line, const std::function<void(CartLine &)> &edit)
{
    // Found before the edit, so the callback must not add or remove lines, or lineChanged() could
    // name the wrong row.
    const auto index = indexOf(line);
    if (!index)
        return;
    edit(const_cast<CartLine &>(*line));
    recount();
    emit lineChanged(*index);
    emit changed();
}

void POSCart::updatePickingLocation(const CartLinePtr &line, const TitledItem &location)
{
    // editLine() would ignore a missing line by itself, but the event below would still fire.
    if (!indexOf(line))
        return;
    editLine(line, [&](CartLine &edited) {
        edited.pickingLocation = locationIdOf(edited) == location.id ? std::nullopt : std::optional(location);
    });
    m_events.fire(TransactionChangedEvent{});
}

void POSCart::replaceLines(std::vector<CartLine> lines)
{
    emit linesAboutToBeReplaced();
    m_lines.clear();
    for (auto &line : lines)
        m_lines.push_back(share(std::move(line)));
    recount();
    emit linesReplaced();
    emit changed();
}

void POSCart::removeLine(const CartLinePtr &line)
{
    if (const auto index = indexOf(line))
        removeLineAt(*index);
}

void POSCart::removeLineAt(int index)
{
    if (index < 0 || index >= lineCount())
        return;
    // This copy of the pointer keeps the line alive past the erase, for the event.
    const auto removed = m_lines[index];
    m_lines.erase(m_lines.begin() + index);
    recount();
    emit lineRemoved(index);
    emit changed();
    m_events.fire(LineRemovedFromCartEvent{removed});
}

void POSCart::removeFreeOfferLines()
{
    QSet<QString> restoredItems;
    for (const auto &offerLine : filtered(m_lines, &CartLine::isOfferLine)) {
        const auto *paid =
            firstWhere(m_lines, [&](const auto &line) { return !line->isOfferLine && line->id == offerLine->id; });
        // One offer line per item gives its quantity back: with a paid line of 2 and offer lines
        // of 1 and 1, the paid line becomes 3 and both offer lines go. Without a paid line the
        // quantity goes too.
        if (paid && !restoredItems.contains(offerLine->id)) {
            restoredItems.insert(offerLine->id);
            // The pointer leads into m_lines, so it must be used before removeLine() shifts the
            // elements.
            editLine(*paid, [&](CartLine &line) { line.enteredQuantity += offerLine->enteredQuantity; });
        }
        removeLine(offerLine);
    }
}

void POSCart::setDiscountPercent(double percent)
{
    m_discountPercent = percent;
    // Otherwise discountValue() would go on returning the old amount instead of applying the new
    // percentage.
    m_fetched.discountValue.reset();
    emit changed();
}

void POSCart::resetItemDiscount()
{
    const auto isDiscounted = [](const auto &line) {
        return line->enteredDiscountValue != 0 || line->enteredRate != line->rate;
    };
    for (const auto &discounted : filtered(m_lines, isDiscounted)) {
        editLine(discounted, [](CartLine &line) {
            line.enteredDiscountValue = 0;
            line.enteredRate = line.rate;
        });
    }
}

void POSCart::updateFetchedData(double discountPercent, const FetchedTotals &totals)
{
    m_discountPercent = discountPercent;
    m_fetched = totals;
    emit changed();
}

void POSCart::clearFetchedData()
{
    // Every other figure becomes absent. At 10 percent, an amount of 20 is dropped and worked out
    // again from the new total; at 0 percent, the 20 stays.
    m_fetched = {.discountValue = m_discountPercent > 0 ? std::nullopt : m_fetched.discountValue};
    emit changed();
}

CartLinePtr POSCart::mergeTargetOf(const CartLine &line) const
{
    // Serial and batch items and offer lines stay on lines of their own, even when all else
    // matches.
    if (line.isSerialRequired || line.isBatchRequired || line.isOfferLine)
        return nullptr;
    const auto *target = firstWhere(m_lines, [&](const CartLinePtr &other) {
        // Units and location must agree as well; two lines without a location count as agreeing.
        return other->id == line.id && !other->isOfferLine && other->defaultUOM == line.defaultUOM
               && other->selectedUOM == line.selectedUOM && locationIdOf(*other) == locationIdOf(line);
    });
    return target ? *target : nullptr;
}

// Summing afresh, rather than taking a line's share back out, keeps the totals independent of the cart's history.
void POSCart::recount()
{
    m_sums = {};
    for (const auto &line : m_lines)
        m_sums.add(*line);
}

void POSCart::LineSums::add(const CartLine &line)
{
    net += line.lineNet();
    taxes += line.lineTaxValue();
}
