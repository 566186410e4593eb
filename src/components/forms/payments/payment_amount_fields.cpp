/*
 * Works out what remains of a total from the typed amount and the amounts of the other payment
 * methods. edit keeps the text and reports its number through paidEdited, and the owner may answer
 * with show, which brings in the new payments. The remainder and the error are computed afresh at
 * each read from the text and the payments last shown.
 */
#include "components/forms/payments/payment_amount_fields.h"

#include "core/lists.h"
#include "core/localizations.h"
#include "core/money.h"
#include "core/numbers.h"

void PaymentAmountFields::show(PaymentAmounts amounts)
{
    const auto isSelected = [&](const POSPaymentMethod &method) { return method.id == amounts.selected.id; };
    if (const POSPaymentMethod *listed = firstWhere(amounts.methods, isSelected))
        amounts.selected.amount = listed->amount;

    // Typed text stays while it means the same money: 5.5 is not rewritten as 5.50 during typing.
    // isSelected compares the previous method with the new one here, so this must come before
    // m_amounts is replaced.
    if (!m_hasTyped || !isSelected(m_amounts.selected) || Money(amounts.selected.amount) != Money(paid())) {
        m_paidText = asFixed(amounts.selected.amount);
        m_hasTyped = false;
    }
    m_amounts = std::move(amounts);
    emit changed();
}

QString PaymentAmountFields::remainingText() const
{
    return asFixed(remaining());
}

QString PaymentAmountFields::errorText() const
{
    if (!m_hasTyped)
        return {};
    // Unreadable text counts as 0 and is therefore invalid too.
    if (paid() <= 0 || (m_amounts.maxAllowedAmount && paid() > Money(*m_amounts.maxAllowedAmount).amount()))
        return valueOf("invalid_amount");
    return !m_amounts.allowShortPayment && remaining() < 0 ? valueOf("short_amount") : QString();
}

void PaymentAmountFields::edit(const QString &text)
{
    m_paidText = text;
    m_hasTyped = true;
    // A copy, since the owner may answer with show().
    emit paidEdited(auto(m_amounts.selected.id), paid());
    emit changed();
}

double PaymentAmountFields::paid() const
{
    return parseNumber(m_paidText).value_or(0);
}

double PaymentAmountFields::remaining() const
{
    // The typed amount stands in for the selected method's stored one. With a total of 100, 60 by
    // another method and 50 typed, 60 + 50 - 100 gives 10 in change.
    const double paidOtherwise = sumOf(m_amounts.methods, [this](const POSPaymentMethod &method) {
        return method.id == m_amounts.selected.id ? 0 : method.amount;
    });
    const double rounded = Money(paidOtherwise + paid() - std::abs(m_amounts.total)).amount();
    // Less than half a cent short rounds to minus zero.
    return rounded == 0 ? 0 : rounded;
}
