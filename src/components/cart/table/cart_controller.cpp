/*
 * Mirrors the lines of a cart into a row model for QML and runs the actions that a screen has
 * configured for them. Attaching a cart fills the model; after that the cart's signals carry over
 * each added, changed, removed or replaced line, so row numbers in the model and the cart have to
 * stay equal. A press goes through run, which finds the line by its row and hands it to the
 * action.
 */
#include "components/cart/table/cart_controller.h"

#include "core/localizations.h"
#include "core/money.h"
#include "domain/cart/pos_cart.h"

#include <cmath>

namespace {

std::vector<Role<CartLinePtr>> lineRoles()
{
    using Line = const CartLinePtr &;
    // A negative discount shows as 0 percent and does not count as discounted, yet the line is
    // repriced, since that asks only for a value other than 0. The total uses the absolute
    // quantity: at a rate of 10, both 3 and -3 units give 30.
    return {
        {"itemCode", &CartLine::id},
        {"title", &CartLine::title},
        {"discountPercent", [](Line line) { return asPercent(std::max(0.0, line->enteredDiscountPercent())); }},
        {"quantity", [](Line line) { return asShortest(line->enteredQuantity); }},
        {"otherUnit", [](Line line) { return line->selectedUOM == line->defaultUOM ? QString() : line->selectedUOM; }},
        {"pickingLocation",
         [](Line line) {
             return line->pickingLocation ? line->pickingLocation->title : valueOf("no_picking_location_short");
         }},
        {"unitPrice", &CartLine::rate},
        {"priceAfterDiscount", &CartLine::unitNet},
        {"netRate", [](Line line) { return asAmount(line->enteredRate, line->currency.title); }},
        {"total", [](Line line) { return line->enteredRate * std::abs(line->enteredQuantity); }},
        {"isDiscounted", [](Line line) { return line->enteredDiscountValue > 0; }},
        {"isRepriced", [](Line line) { return line->enteredDiscountValue != 0; }},
        {"isOfferLine", &CartLine::isOfferLine},
        {"isQuantityLocked", &CartLine::isSerialRequired},
    };
}

} // namespace

CartController::CartController(QObject *parent) : CartFollower(parent), m_lines(this, lineRoles())
{
    // The number of lines decides isExpandable and portraitRowCount, which have no signal of their
    // own.
    connect(&m_lines, &RecordList::countChanged, this, &Controller::changed);
}

void CartController::configure(CartOptions options)
{
    m_options = std::move(options);
    emit changed();
}

int CartController::portraitRowCount() const
{
    // Of 8 lines a collapsed table shows 5 and an expanded one 8; of 3 lines both show 3.
    return m_isExpanded ? m_lines.count() : std::min(collapsedRowCount, m_lines.count());
}

void CartController::attach(POSCart &cart)
{
    m_lines.reset(cart.lines());
    m_isExpanded = false;

    connect(&cart, &POSCart::lineAdded, this, [this, &cart](int row) {
        // Inserted before rowTouched goes out, so that a listener already finds the row.
        m_lines.insert(row, cart.lines()[row]);
        emit rowTouched(row);
    });
    connect(&cart, &POSCart::lineChanged, this, [this](int row) {
        m_lines.updateRow(row);
        emit rowTouched(row);
    });
    connect(&cart, &POSCart::lineRemoved, this, [this](int row) { m_lines.removeAt(row); });
    connect(&cart, &POSCart::linesReplaced, this, [this, &cart] { m_lines.setRows(cart.lines()); });
}

// The action is a copy, since running it may configure the table anew.
void CartController::run(CartOptions::Action action, int row) const
{
    // The row is checked before it is looked up, so a number that no longer fits the table is
    // dropped silently.
    if (action && !m_options.readOnly && m_lines.hasRow(row) && !m_lines.at(row)->isOfferLine)
        action(m_lines.at(row));
}
