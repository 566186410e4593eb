/*
 * Keeps the coupon of the open sale in step with the server. Bus events feed the state: a
 * validation brings the invoice id that a coupon is sent against, a change of the sale takes the
 * coupon off, and a cleared sale drops everything. Applying and removing share one coroutine,
 * which leaves the state alone when the call fails or the sale has been superseded.
 */
#include "components/cart/summary/coupon_cubit.h"

#include "domain/events/bus_events.h"
#include "server/items/offers.h"
#include "services/session/pos_session.h"

CouponCubit::CouponCubit(QObject *parent, std::shared_ptr<POSSession> session)
    : Controller(parent), m_session(std::move(session))
{
    EventBus &events = m_session->events();
    events.on<TransactionValidatedEvent>(this, [this](const TransactionValidatedEvent &event) {
        m_state.invoiceId = event.invoiceId;
        m_state.isTransactionValidated = true;
        emit changed();
    });
    events.on<TransactionChangedEvent>(this, [this](const auto &) {
        m_state.isTransactionValidated = false;
        // Set even while a request is out, when clearCoupon does nothing: updateStatus reads it
        // after the reply and takes the coupon off then.
        m_hasChangedSinceAsking = true;
        emit changed();
        clearCoupon();
    });
    events.on<TransactionClearedEvent>(this, [this](const auto &) {
        m_sale.cancel();
        m_state = {};
        m_text = QString();
        emit changed();
    });
}

void CouponCubit::applyCoupon()
{
    if (canApply())
        start(updateStatus(m_text->trimmed(), true));
}

void CouponCubit::clearCoupon()
{
    if (isApplied() && !m_isAsking)
        start(updateStatus(m_state.couponCode, false));
}

Task<> CouponCubit::updateStatus(QString code, bool apply)
{
    // Begun before the call, so that the cancel on a cleared sale marks a late reply as
    // superseded.
    const auto sale = m_sale.begin();
    m_hasChangedSinceAsking = false;
    LoaderScope asking(m_isAsking);
    m_session->events().fire(CouponValidationStartedEvent{});

    const ApplyOfferInputModel request{.invoice = m_state.invoiceId, .couponCode = code};
    const auto reply = co_await m_session->api().callApi(m_session->client().updateOfferStatus(request, apply));
    const bool succeeded = reply && !sale.isSuperseded();
    if (succeeded) {
        m_state.couponCode = apply ? code : QString();
        m_text = m_state.couponCode;
    }
    // Lowered before the clearCoupon below, which would do nothing while a request still counts as
    // running.
    asking.finish();

    // A coupon that was granted for a sale that has changed since must not be validated into its prices.
    const bool isOutdated = succeeded && apply && m_hasChangedSinceAsking;
    m_session->events().fire(CouponValidationCompletedEvent{succeeded && !isOutdated});
    if (isOutdated)
        clearCoupon();
    else if (!reply && !sale.isSuperseded() && !reply.error().message.isEmpty())
        m_session->prompts().showErrorDialog(reply.error().message);
}
