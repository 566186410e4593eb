/*
 * Turns the lines of a cart into rows of text and keeps them in step with the cart while the
 * preview is open. Taps and the print button are passed on to the callbacks in the options.
 */
#include "components/stock/picking/pick_slip_preview.h"

#include "core/localizations.h"
#include "core/money.h"
#include "domain/cart/pos_cart.h"

namespace {

QStringList cellsOf(const CartLinePtr &line)
{
    // The order of the cells is the order of the columns. A line without a location gets a text in
    // its place, so each row has four cells.
    return {line->id, line->title, asShortest(line->enteredQuantity),
            line->pickingLocation ? line->pickingLocation->title : valueOf("no_picking_location_short")};
}

} // namespace

PickSlipPreview::PickSlipPreview(POSCart &cart, PickSlipOptions options)
    : m_options(std::move(options)), m_lines(this, {{"cells", cellsOf}})
{
    m_lines.reset(cart.lines());
    connect(&cart, &POSCart::changed, this, [this, &cart] { m_lines.setRows(cart.lines()); });
}

void PickSlipPreview::tap(int row)
{
    if (m_options.onTap && m_lines.hasRow(row))
        m_options.onTap(m_lines.at(row));
}

void PickSlipPreview::printPickSlip()
{
    // accept() marks the preview as closed at once, so a second press stops here and prints
    // nothing more.
    if (isClosed() || !hasPrintButton() || !isPrintPickSlipEnabled() || isPickSlipLoading())
        return;
    // Closing comes first, as the callback counts on it. The object itself goes later, through
    // deleteLater(), so m_options can still be used below.
    accept();
    m_options.onPrintPickSlip();
}
