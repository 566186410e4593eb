/*
 * Presents payment methods as tiles and reports a tap through selected, without changing its own
 * state. The mark moves only when the owner calls show with the new id, which also replaces the
 * rows.
 */
#include "components/forms/payments/payment_method_selector.h"

#include "core/money.h"

namespace {

QString pictureOf(const POSPaymentMethod &method)
{
    static const QHash<QString, QString> pictures{
        {"Cash", "cash_icon"}, {"Cheque", "cheque_icon"}, {"Bank Draft", "bank_icon"}};
    // Looked up by id, not by title, and a method that is not in the table gets the card picture.
    return pictures.value(method.id, "credit_card_icon");
}

} // namespace

PaymentMethodSelector::PaymentMethodSelector(Controller *parent)
    : Controller(parent),
      m_methods(this, {{"title", &POSPaymentMethod::title},
                       {"picture", pictureOf},
                       {"amountText", [this](const POSPaymentMethod &method) { return amountTextOf(method); }},
                       {"selected", [this](const POSPaymentMethod &method) { return method.id == m_selectedId; }}})
{}

void PaymentMethodSelector::show(std::vector<POSPaymentMethod> methods, const QString &selectedId,
                                 const QString &currencyTitle)
{
    // The id and the currency are set before the rows, because the roles read both from this
    // object when a row is shown.
    m_selectedId = selectedId;
    m_currencyTitle = currencyTitle;
    m_methods.setRows(std::move(methods));
}

void PaymentMethodSelector::select(int row)
{
    // A copy, since the owner answers with show().
    if (m_methods.hasRow(row))
        emit selected(auto(m_methods.at(row).id));
}

QString PaymentMethodSelector::amountTextOf(const POSPaymentMethod &method) const
{
    // The selected tile has no amount, so a new choice changes the text of two tiles: the one left
    // and the one taken.
    return method.id == m_selectedId ? QString() : asAmount(method.amount, m_currencyTitle);
}
