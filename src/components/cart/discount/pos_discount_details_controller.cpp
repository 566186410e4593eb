/*
 * Edits the discount of the session's current sale. The entry opens at the cart's discount, and
 * save() passes the two typed texts to onSave, which checks the limit, asks a supervisor if need
 * be and stores a percent in the cart.
 */
#include "components/cart/discount/pos_discount_details_controller.h"

#include "components/cart/typed_number.h"
#include "core/localizations.h"
#include "core/money.h"
#include "domain/events/bus_events.h"
#include "services/rights/rights_checker.h"
#include "services/session/pos_session.h"

Task<bool> showInvoiceDiscount(std::shared_ptr<POSSession> session, RightsChecker &rights, double maxDiscount)
{
    return session->navigator().showDialog(
        {"POSDiscountDetailsWidget", makeController<POSDiscountDetailsController>(session, rights, maxDiscount)});
}

POSDiscountDetailsController::POSDiscountDetailsController(std::shared_ptr<POSSession> session, RightsChecker &rights,
                                                           double maxDiscount)
    : m_session(std::move(session)),
      m_sale(m_session->currentTransaction()),
      m_rights(rights),
      m_maxDiscount(maxDiscount)
{
    const double total = m_sale->cart.total();
    // Rounded as the cart rounds it, so that the dialog opens at the discount that the cart shows, beside the percent
    // that the cart holds.
    const double amount = withoutNoise(total * m_sale->cart.discountPercent() / 100);
    m_entry.show(total, amount, roundedAsWritten(amount));
    // show() above emits only changed, so opening the dialog does not enable saving.
    connect(&m_entry, &DiscountEntry::edited, this, [this] { m_isChanged = true; });
    // The dialog holds the sale it was opened for, so it closes once another takes its place.
    connect(m_session.get(), &POSSession::transactionReplaced, this, &Controller::close);
}

QString POSDiscountDetailsController::currencyId() const
{
    return m_session->profileData().currency.id;
}

QString POSDiscountDetailsController::currencyTitle() const
{
    return m_session->profileData().currency.title;
}

void POSDiscountDetailsController::save()
{
    if (canSave() && !isClosed())
        start(onSave(typedNumber(m_entry.amountText()).value_or(0), typedNumber(m_entry.percentText()).value_or(0)));
}

Task<> POSDiscountDetailsController::onSave(double amount, double percent)
{
    const LoaderScope saving(m_isSaving);
    // With a maximum of 10, an amount of 12 needs approval and 10 does not. A maximum of 0 never
    // does.
    const bool needsApproval = m_maxDiscount > 0 && amount > m_maxDiscount;
    if (needsApproval && !m_session->profileData().allowSupervisorToBypassInvoiceGrandTotalDiscount)
        co_return refuse(asAmount(m_maxDiscount, currencyTitle()));

    const double total = m_entry.base();
    if (amount > toPrecision(total) || percent > 100)
        co_return refuse(asFixed(total));
    // The approval may take a while, so whether the dialog has been closed meanwhile is asked
    // after it.
    if ((needsApproval && !co_await m_rights.checkTOTPFeature(AppFeatures::exceedLimits)) || isClosed())
        co_return;

    // The sale keeps the percent, whose rounding must not carry the amount past what was allowed.
    const double allowed = needsApproval ? amount : m_maxDiscount;
    // On a total of 60 with 10 allowed, 16.67 percent would give 10.002, so the unrounded
    // 16.666... is stored. A total of 0 cannot reach the division, since the product is then 0.
    if (allowed > 0 && withoutNoise(percent * total / 100) > allowed)
        percent = amount / total * 100;

    // Recorded before the cart changes, so whatever reacts to the new percent finds the approval
    // in place.
    if (needsApproval) {
        m_sale->discountApproved = true;
        m_sale->approvedDiscountValue = amount;
    }
    m_sale->cart.setDiscountPercent(percent);
    m_session->events().fire(TransactionChangedEvent{});
    accept();
}

void POSDiscountDetailsController::refuse(const QString &limit) const
{
    m_session->prompts().showToast(valueOfFormat("exceeded_max_discount", {limit}));
}
