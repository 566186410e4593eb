/*
 * Reads the totals of the followed cart for display, each through one helper that gives 0 while
 * there is no cart. The outstanding amount can also come from the screen, whose figure wins. The
 * cart's change signal is passed on as this controller's own, so that bound views read the figures
 * again.
 */
#include "components/cart/summary/pricing_summary_controller.h"

#include "core/localizations.h"
#include "core/money.h"
#include "domain/cart/pos_cart.h"

double PricingSummaryController::netTotal() const
{
    return read(&POSCart::netTotal);
}

double PricingSummaryController::taxes() const
{
    return read(&POSCart::totalTaxes);
}

double PricingSummaryController::total() const
{
    return read(&POSCart::total);
}

double PricingSummaryController::discount() const
{
    return read(&POSCart::discountValue);
}

double PricingSummaryController::grandTotal() const
{
    return read(&POSCart::grandTotal);
}

QString PricingSummaryController::discountLabel() const
{
    return valueOf("discount") + " • " + asPercent(read(&POSCart::discountPercent));
}

double PricingSummaryController::outstanding() const
{
    // A given 0 still wins, since only an absent figure falls back to the cart.
    return m_givenOutstanding->value_or(read(&POSCart::outstandingAmount));
}

bool PricingSummaryController::hasOutstanding() const
{
    // With nothing given, a grand total of 80 and 80 outstanding yield false, while 50 outstanding
    // yields true.
    return isOutstandingGiven() || Money(outstanding()) != Money(grandTotal());
}

void PricingSummaryController::attach(POSCart &cart)
{
    connect(&cart, &POSCart::changed, this, &Controller::changed);
}

double PricingSummaryController::read(double (POSCart::*figure)() const) const
{
    return cart() ? (cart()->*figure)() : 0;
}
