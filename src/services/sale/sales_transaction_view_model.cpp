/*
 * Carries one sale from an empty cart to a submitted invoice: the cart, the payment amounts, the
 * discount limits and the state. initFromProfile has to succeed first; then the sale moves through
 * checkout, markCreated and markSubmitted, and cancelCheckout leads back from checkout to the
 * loaded state. Changes of the cart are passed on as changes of this object, and methods that only
 * alter payments emit the signal themselves.
 */
#include "services/sale/sales_transaction_view_model.h"

#include "core/lists.h"
#include "core/localizations.h"
#include "core/money.h"

namespace {

QString titleOfMode(bool isOnline)
{
    return isOnline ? valueOf("online") : valueOf("offline");
}

} // namespace

SalesTransactionViewModel::SalesTransactionViewModel(EventBus &events, bool online)
    : isOnline(online),
      cart(events),
      m_events(events),
      m_state(makeLogger("Sales Transaction"), [this] { emit changed(); })
{
    connect(&cart, &POSCart::changed, this, &Controller::changed);
}

std::shared_ptr<SalesTransactionViewModel> SalesTransactionViewModel::cleanCopy(bool online) const
{
    // The copy takes over the profile and its default customer, but not the cart or the amounts
    // typed so far, since initFromProfile fills the payments from the profile again.
    auto next = std::make_shared<SalesTransactionViewModel>(m_events, online);
    if (isLoaded()) {
        next->initFromProfile(m_profileData);
        next->customer = m_profileData.defaultCustomer;
    }
    return next;
}

bool SalesTransactionViewModel::isEmpty() const
{
    if (!isLoaded())
        return true;
    const auto &walkIn = m_profileData.defaultCustomer;
    // The profile's default customer does not count as a choice, so a fresh sale that already has
    // it is still empty.
    return cart.isEmpty() && (!hasCustomer() || (walkIn && walkIn->id == selectedCustomerId()));
}

QString SalesTransactionViewModel::currentOnlineMode() const
{
    return titleOfMode(isOnline);
}

QString SalesTransactionViewModel::inverseOnlineMode() const
{
    return titleOfMode(!isOnline);
}

void SalesTransactionViewModel::selectPaymentMethod(const QString &methodId)
{
    const auto method = std::ranges::find(m_payments, methodId, &POSPaymentMethod::id);
    if (method == m_payments.end())
        return;
    m_selectedPayment = method - m_payments.begin();
    emit changed();
}

void SalesTransactionViewModel::updatePaymentAmount(double amount)
{
    // Throws std::out_of_range while there are no payment methods, that is, before a profile has
    // been loaded.
    m_payments.at(m_selectedPayment).amount = Money(amount).amount();
    emit changed();
}

void SalesTransactionViewModel::clearPayments()
{
    for (POSPaymentMethod &method : m_payments)
        method.amount = 0;
    isAmountAssigned = false;
    emit changed();
}

// The stricter of the two limits holds, but a limit of 0 gives way to the other. On a total of
// 200, 10 percent is 20: with an amount of 15 the result is 15, and with an amount of 0 it is 20.
// The amount must have been set, as it is dereferenced without a check.
double SalesTransactionViewModel::computeMaxDiscount() const
{
    const double byPercentage = cart.total() * maxDiscountPercentage / 100;
    const auto [lower, higher] = std::minmax(byPercentage, *maxDiscountAmount);
    return toPrecision(lower != 0 ? lower : higher);
}

void SalesTransactionViewModel::updateDiscountLimits(double percentage, double amount)
{
    // Has to be computed before the new limits are stored. An approval survives a limit that stays
    // or rises, and is withdrawn when the limit falls, say from 20 to 15.
    const double before = computeMaxDiscount();
    maxDiscountPercentage = percentage;
    maxDiscountAmount = amount;
    if (computeMaxDiscount() < before) {
        approvedDiscountValue = 0;
        discountApproved = false;
    }
}

double SalesTransactionViewModel::totalPaidAmount() const
{
    return toPrecision(sumOf(m_payments, &POSPaymentMethod::amount));
}

double SalesTransactionViewModel::remainingAmount() const
{
    // Positive when too much was paid: 120 against 100 outstanding gives 20, where
    // totalUnpaidAmount gives -20.
    return (Money(totalPaidAmount()) - Money(cart.outstandingAmount())).amount();
}

double SalesTransactionViewModel::totalUnpaidAmount() const
{
    return (Money(cart.outstandingAmount()) - Money(totalPaidAmount())).amount();
}

void SalesTransactionViewModel::initFromProfile(const POSProfileData &profile)
{
    // Leaves before anything is assigned, so an earlier profile and its payments stay in place.
    if (profile.paymentMethods.empty())
        return failLoading(valueOf("pos_no_payment_methods"));
    m_profileData = profile;
    m_payments = profile.paymentMethods;
    resetPaymentEntry();
    maxDiscountAmount = profile.maxGrandTotalDiscountAmount;
    maxDiscountPercentage = profile.maxGrandTotalDiscountPercentage;
    customerBalance = POSCustomerBalance();
    m_hasCheckedOut = false;
    // Comes last, so that whoever reacts to the new state finds the fields already filled.
    m_state.setState(LoadedState{});
}

void SalesTransactionViewModel::startCheckout()
{
    if (m_state.is<LoadedState>()) {
        isAmountAssigned = false;
        m_state.setState(TransactionCheckoutState{});
    }
    m_hasCheckedOut = isLoaded();
}

void SalesTransactionViewModel::cancelCheckout()
{
    // The flag is cleared in every state, while the state itself changes only during checkout. The
    // typed amounts are kept.
    m_hasCheckedOut = false;
    if (m_state.is<TransactionCheckoutState>()) {
        isAmountAssigned = false;
        m_state.setState(LoadedState{});
    }
}

void SalesTransactionViewModel::markCreated(const POSTransaction &transaction)
{
    if (!m_state.is<TransactionCheckoutState>())
        m_state.ensureState<LoadedState>();
    resetPaymentEntry();
    m_state.setState(TransactionCreatedState{transaction});
}

void SalesTransactionViewModel::markSubmitted(std::shared_ptr<const DraftInvoiceOut> invoice)
{
    const auto &created = m_state.ensureState<TransactionCreatedState>();
    // The transaction is copied into the new state before setState replaces the one that `created`
    // refers to.
    m_state.setState(TransactionSubmittedState{.transaction = created.transaction, .invoice = std::move(invoice)});
    customerBalance = POSCustomerBalance();
}

void SalesTransactionViewModel::editSubmitted(const std::function<void(TransactionSubmittedState &)> &edit)
{
    edit(m_state.ensureState<TransactionSubmittedState>());
    // The edit changes the state in place without setState, so the signal has to be sent here.
    emit changed();
}

void SalesTransactionViewModel::resetPaymentEntry()
{
    m_selectedPayment = 0;
    isAmountAssigned = false;
}
