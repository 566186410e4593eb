// Where the open sale stands, and the texts that say so.
#pragma once

#include "core/controller.h"

#include <QtQml/qqml.h>

class POSSyncTransactionController;
class SaleContext;
class SaleRules;
class SaleValidation;

class SaleStatus : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(QString loadError READ loadError NOTIFY changed)
    Q_PROPERTY(bool hasCheckedOut READ hasCheckedOut NOTIFY changed)
    Q_PROPERTY(bool isCreated READ isCreated NOTIFY changed)
    Q_PROPERTY(bool isSubmitted READ isSubmitted NOTIFY changed)
    Q_PROPERTY(bool isStored READ isStored NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool isValidating READ isValidating NOTIFY changed)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY changed)
    Q_PROPERTY(int printCount READ printCount NOTIFY changed)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY changed)
    Q_PROPERTY(QString onlineSwitchTooltip READ onlineSwitchTooltip NOTIFY changed)
    Q_PROPERTY(QString clearAndReloadLabel READ clearAndReloadLabel NOTIFY changed)
    Q_PROPERTY(QString checkoutLabel READ checkoutLabel NOTIFY changed)
    Q_PROPERTY(bool isPayingAdvance READ isPayingAdvance NOTIFY changed)
    Q_PROPERTY(QString printLabel READ printLabel NOTIFY changed)

public:
    SaleStatus(Controller *parent, const SaleContext &context, const SaleValidation &validation, const SaleRules &rules,
               const POSSyncTransactionController &sync);

    bool isLoaded() const;
    // Shown instead of the sale, when there is one.
    QString loadError() const;
    // The payment panel is open. It stays so until the sale is cleared.
    bool hasCheckedOut() const;
    // Stored, but not confirmed by the server.
    bool isCreated() const;
    bool isSubmitted() const;
    bool isStored() const { return isCreated() || isSubmitted(); }

    // Loading, storing, submitting, printing, holding or clearing.
    bool isLoading() const;
    // Waiting for a validation, a balance, or the work of cashier mode or of a quotation.
    bool isBusy() const;
    // Waiting for the server to price the sale, a coupon or an offer: the validate button's own progress.
    bool isValidating() const;
    bool isValidated() const;
    bool isOnline() const;
    bool isPayingAdvance() const;
    int unsyncedCount() const;
    int printCount() const;

    QString deviceName() const;
    QString onlineSwitchTooltip() const;
    QString clearAndReloadLabel() const;
    QString checkoutLabel() const;
    QString printLabel() const;

private:
    const SaleContext &m_context;
    const SaleValidation &m_validation;
    const SaleRules &m_rules;
    const POSSyncTransactionController &m_sync;
};
