// The page on which a cashier sells or takes returns: the sale, its shortcuts, and the ways to other screens.
#pragma once

#include "components/cashier/cashier_cubit.h"
#include "components/quotation/sale_quotations.h"
#include "components/sale/sales_transaction_controller.h"
#include "kit/keyboard/keyboard_shortcut.h"

class FeatureGate;

class SalesScreenController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(SalesTransactionController *sale READ sale CONSTANT)
    Q_PROPERTY(CashierCubit *cashier READ cashier CONSTANT)
    Q_PROPERTY(SaleQuotations *quotations READ quotations CONSTANT)
    Q_PROPERTY(ShortcutTable *shortcuts READ shortcuts CONSTANT)
    Q_PROPERTY(QString landscapeTitle READ landscapeTitle NOTIFY changed)
    Q_PROPERTY(QString portraitTitle READ portraitTitle NOTIFY changed)
    Q_PROPERTY(QString unsyncedText READ unsyncedText NOTIFY changed)

public:
    SalesScreenController(const SalesTransactionController::Dependencies &dependencies, FeatureGate &gate,
                          FileDialogs &dialogs, TransactionType transactionType);

    void load() override;
    void goBack() override;

    SalesTransactionController *sale() { return &m_sale; }
    CashierCubit *cashier() { return &m_cashier; }
    SaleQuotations *quotations() { return &m_quotations; }
    // Those that only move the focus or scroll are the landscape view's own.
    ShortcutTable *shortcuts() { return &m_shortcuts; }
    QString landscapeTitle();
    QString portraitTitle();
    // Empty when every sale has been uploaded.
    QString unsyncedText();

    // The portrait one also holds the actions of the landscape app bar.
    Q_INVOKABLE void openLandscapeDrawer();
    Q_INVOKABLE void openPortraitDrawer();
    Q_INVOKABLE void showHeldTransactions();
    Q_INVOKABLE void showShortcutHelp();
    Q_INVOKABLE void viewDatabase();
    Q_INVOKABLE void closeShift();

private:
    void initializeShortcuts();
    void listenToEvents();
    void openDrawer(bool hasAppBarActions);
    Task<> resumeChosenTransaction();

    std::shared_ptr<POSSession> m_session;
    FeatureGate &m_gate;
    SalesTransactionController m_sale;
    CashierCubit m_cashier;
    SaleQuotations m_quotations;
    ShortcutTable m_shortcuts{this};
};
