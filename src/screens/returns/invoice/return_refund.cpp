/*
 * Works out how much may be refunded, offers the payment methods for it and checks the entered
 * amounts before the return is stored. The amounts themselves live in the context's transaction,
 * and the limits come from the loaded invoice and the profile. Choosing a method or typing an
 * amount writes to that transaction. Its changes come back through follow(), which redraws the
 * selector and the fields.
 */
#include "screens/returns/invoice/return_refund.h"

#include "core/lists.h"
#include "core/localizations.h"
#include "core/money.h"
#include "screens/returns/invoice/return_context.h"
#include "services/sale/pos_transaction_manager.h"
#include "services/session/pos_session.h"

#include <cmath>

namespace {

const POSPaymentMethod *methodOf(const std::vector<POSPaymentMethod> &methods, const QString &id)
{
    return firstWhere(methods, [&](const POSPaymentMethod &method) { return method.id == id; });
}

} // namespace

std::vector<POSPaymentMethod> refundMethods(const POSProfileData &profile, const ReturnInvoice &invoice)
{
    // An invoice without payments has no methods to restrict to, so the profile's own are offered.
    if (!profile.restrictModesOfPaymentInReturn || invoice.payments.empty())
        return profile.paymentMethods;
    std::vector<POSPaymentMethod> methods;
    for (const auto &[id, paidAmount] : invoice.payments) {
        const POSPaymentMethod *known = methodOf(profile.paymentMethods, id);
        // Payments by cash, card and cash again give two methods, in the order of their first use.
        // One that the profile doesn't know is still offered, with its id as the title.
        if (!methodOf(methods, id))
            methods.push_back({.id = id, .title = known ? known->title : id, .allowInReturns = true});
    }
    return methods;
}

ReturnRefund::ReturnRefund(Controller *parent, ReturnContext &context) : Controller(parent), m_context(context)
{
    connect(&context, &Controller::changed, this, &ReturnRefund::follow);
    connect(&m_selector, &PaymentMethodSelector::selected, this, &ReturnRefund::selectMethod);
    connect(&m_fields, &PaymentAmountFields::paidEdited, this, [this](const QString &, double amount) {
        if (m_context.isOpen())
            m_context.transaction->updatePaymentAmount(amount);
    });
}

bool ReturnRefund::isShown() const
{
    // Under a return policy, amounts are entered only for a return that was opened already
    // validated.
    return !m_context.cart().isEmpty() && m_context.canEnterAmount() && totalPaidAmount() > 0
           && (!m_context.profile().enableReturnPolicy || m_context.isOpenedValidated);
}

double ReturnRefund::amountToReturn() const
{
    if (m_context.invoice.payments.empty())
        return 0;
    // Lines worth 80 on an invoice with 50 paid give 50, and lines worth 30 give 30. The absolute
    // values make this hold for negative totals too.
    return toPrecision(std::min(std::abs(m_context.cart().grandTotal()), std::abs(totalPaidAmount())));
}

bool ReturnRefund::checkAmounts() const
{
    const double paid = m_context.transaction->totalPaidAmount();
    const auto isOutOfBounds = [this](const POSPaymentMethod &method) {
        // Without a cap the amount is compared with itself, so that test cannot fail.
        return method.amount < 0 || method.amount > maxAllowedAmount(method.id).value_or(method.amount);
    };
    // With 50 to return, a total of 55 is refused. So is 25 on a method capped at 20, even though
    // the total would fit.
    if (paid > amountToReturn() || std::ranges::any_of(m_context.transaction->payments(), isOutOfBounds)) {
        m_context.prompts().showToast(valueOf("invalid_amount"));
        return false;
    }
    if (paid == 0 && isAmountDemanded()) {
        m_context.showError(valueOf("enter_paid_amount"));
        return false;
    }
    return true;
}

Task<bool> ReturnRefund::checkDrawer() const
{
    const POSPaymentMethod *cash = methodOf(m_context.transaction->payments(), cashPaymentName);
    const Money refund(cash ? cash->amount : 0);
    const auto approval = m_context.invoice.approvalStatus;
    // A missing status does not count as waiting, so the drawer is still checked then.
    const bool awaitsApproval = m_context.profile().enableReturnPolicy && approval && approval->trimmed() != "Approved";
    if (refund == Money() || awaitsApproval)
        co_return true;

    const Money drawer(co_await POSTransactionManager(m_context.session).getCurrentTotalCashAmountInShift());
    // A refund of 50 from a drawer of 40 is refused, while one that empties the drawer exactly
    // passes.
    if (refund > drawer)
        m_context.showError(valueOfFormat("refund_failed", {asFixed(refund.amount()), asShortest(drawer.amount())}));
    co_return refund <= drawer;
}

double ReturnRefund::totalPaidAmount() const
{
    // A refund limit, once set, replaces the sum of the payments, even when it is 0.
    return m_context.refundLimit->value_or(sumOf(m_context.invoice.payments, &InvoicePayment::paidAmount));
}

// Under restricted modes, what the invoice was paid by the method.
std::optional<double> ReturnRefund::maxAllowedAmount(const QString &methodId) const
{
    // Several payments by one method add up, so 20 and 5 allow 25. A method with nothing paid gets
    // no cap rather than a cap of 0.
    const double paid = toPrecision(sumOf(m_context.invoice.payments, [&](const InvoicePayment &payment) {
        return payment.paymentMethod == methodId ? std::abs(payment.paidAmount) : 0;
    }));
    return m_context.profile().restrictModesOfPaymentInReturn && paid > 0 ? std::optional(paid) : std::nullopt;
}

bool ReturnRefund::isAmountDemanded() const
{
    if (!isShown() || amountToReturn() == 0)
        return false;
    // A customer with a credit limit may leave the amount at 0 if the profile permits it, but not
    // when the return was opened already validated.
    const bool isCreditAllowed =
        m_context.profile().allowReturnsWithNoPayment && m_context.invoice.customer.creditLimit > 0;
    return m_context.isOpenedValidated || !isCreditAllowed;
}

void ReturnRefund::follow()
{
    const SalesTransactionViewModel &transaction = *m_context.transaction;
    if (!transaction.isLoaded())
        return;
    const POSPaymentMethod &selected = transaction.selectedPaymentMethod();
    m_selector.show(transaction.payments(), selected.id, m_context.profile().currency.title);
    m_fields.show({.methods = transaction.payments(),
                   .selected = selected,
                   .total = amountToReturn(),
                   .allowShortPayment = true,
                   .maxAllowedAmount = maxAllowedAmount(selected.id)});
    // isShown depends on the context's state, so QML has to read it again after each change there.
    emit changed();
}

void ReturnRefund::selectMethod(const QString &methodId)
{
    if (!m_context.isOpen())
        return;
    // The method must be selected first, because the autofill below works on the selected one.
    m_context.transaction->selectPaymentMethod(methodId);
    assignGrandTotalToSelectedPaymentMethod();
    if (methodId == cashPaymentName)
        emit m_fields.focusRequested();
}

void ReturnRefund::assignGrandTotalToSelectedPaymentMethod()
{
    SalesTransactionViewModel &transaction = *m_context.transaction;
    const ReturnInvoice &invoice = m_context.invoice;
    if (!m_context.profile().enableAutofillAmountInReturn || transaction.isAmountAssigned)
        return;

    // With a single payment there is nothing to divide, so the whole returnable amount is filled
    // in.
    if (invoice.payments.size() == 1) {
        transaction.updatePaymentAmount(amountToReturn());
    } else if (!m_context.profile().enableReturnPolicy || invoice.payments.empty()) {
        // When the lines are worth as much as the invoice, the method chosen first takes the full
        // total. The flag set below then stops a later choice from filling in an amount again.
        const double total = transaction.cart.grandTotal();
        transaction.updatePaymentAmount(Money(total) == Money(invoice.amount)
                                            ? total
                                            : total - invoice.amount - transaction.payments().front().amount);
        transaction.isAmountAssigned = true;
    } else {
        // Several payments under a return policy give the selected method what was paid by it. A
        // method the invoice was not paid with keeps its amount.
        const auto payment =
            std::ranges::find(invoice.payments, transaction.selectedPaymentMethod().id, &InvoicePayment::paymentMethod);
        if (payment != invoice.payments.end())
            transaction.updatePaymentAmount(payment->paidAmount);
    }
}
