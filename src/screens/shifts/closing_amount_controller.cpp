/*
 * Feeds the edits of one amount field into a copy of the payment method and derives the difference
 * from it, in money for cash and in invoices otherwise.
 */
#include "screens/shifts/closing_amount_controller.h"

#include "core/localizations.h"

#include <algorithm>
#include <limits>

ClosingAmountController::ClosingAmountController(POSShiftAmount method, TitledItem currency)
    : m_method(std::move(method)),
      m_currency(std::move(currency)),
      m_count(this, isCash()
                        ? AmountFieldOptions{.allowNegative = true}
                        : AmountFieldOptions{.radixCount = 0, .validationMessage = valueOf("invalid_invoices_number")})
{
    // Filled in before the signal is connected, so the starting value cannot arrive as an edit.
    m_count.setValue(isCash() ? m_method.closingAmount.amount() : m_method.enteredInvoicesCount);
    connect(&m_count, &AmountField::edited, this, &ClosingAmountController::takeCount);
}

QString ClosingAmountController::difference() const
{
    return isCash() ? asFixed(m_method.closingDifference().amount()) : QString::number(m_method.differenceInvoices());
}

void ClosingAmountController::takeCount(double value)
{
    // Cash may be negative. An invoice count is limited to the range of int before the cast, which
    // would otherwise be undefined for larger values: -3 becomes 0.
    if (isCash())
        m_method.closingAmount = Money(value);
    else
        m_method.updateClosingAmount(static_cast<int>(std::clamp<double>(value, 0, std::numeric_limits<int>::max())));
    emit changed();
}
