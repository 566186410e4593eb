// The coupon of the current sale. The server applies it to its draft invoice, and the next validation shows the prices.
#pragma once

#include "core/controller.h"

#include <QtQml/qqml.h>

class POSSession;

struct CouponState
{
    // Empty while none is applied.
    QString couponCode;
    QString invoiceId;
    bool isTransactionValidated = false;

    bool isApplied() const { return !couponCode.isEmpty(); }
    bool canApply() const { return !invoiceId.isEmpty() && isTransactionValidated && !isApplied(); }
};

// Every call to the server lies between a CouponValidationStartedEvent and a CouponValidationCompletedEvent. Any change
// of the sale takes the coupon off.
class CouponCubit : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool isApplied READ isApplied NOTIFY changed)
    Q_PROPERTY(bool isTransactionValidated READ isTransactionValidated NOTIFY changed)
    Q_PROPERTY(bool canApply READ canApply NOTIFY changed)

public:
    CouponCubit(QObject *parent, std::shared_ptr<POSSession> session);

    QString text() const { return m_text; }
    bool isApplied() const { return m_state.isApplied(); }
    bool isTransactionValidated() const { return m_state.isTransactionValidated; }
    bool canApply() const { return m_state.canApply() && !m_isAsking && !m_text->trimmed().isEmpty(); }

    Q_INVOKABLE void setText(const QString &text) { m_text = text; }
    Q_INVOKABLE void applyCoupon();
    Q_INVOKABLE void clearCoupon();

private:
    Task<> updateStatus(QString code, bool apply);

    std::shared_ptr<POSSession> m_session;
    CouponState m_state;
    Observed<QString> m_text{this};
    Observed<bool> m_isAsking{this};
    LatestRequest m_sale;
    bool m_hasChangedSinceAsking = false;
};
