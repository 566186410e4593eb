// The tabs of the cashier's side panel.
#pragma once

#include "core/controller.h"

#include <QtQml/qqml.h>

class CashierLists;
class SalesTransactionController;

// Only a user who also sells has the tab of the items.
class CashierPanel : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool hasItemsTab READ hasItemsTab CONSTANT)
    Q_PROPERTY(bool showsTabs READ showsTabs NOTIFY changed)
    Q_PROPERTY(Tab shownTab READ shownTab NOTIFY changed)

public:
    enum class Tab { PosItems, ReadyToPay, Paid };
    Q_ENUM(Tab)

    CashierPanel(Controller *parent, SalesTransactionController &sale, CashierLists &lists);

    bool hasItemsTab() const;
    // Without them the whole panel is that of the items, where the payment is taken too.
    bool showsTabs() const;
    Tab shownTab() const { return showsTabs() ? *m_selectedTab : Tab::PosItems; }

    Q_INVOKABLE void updateSelectedTab(Tab tab);
    // The list of the selected tab.
    void reloadCashierData();

private:
    // For whatever opens in the item panel, which another tab would hide.
    void showItems();

    SalesTransactionController &m_sale;
    CashierLists &m_lists;
    Observed<Tab> m_selectedTab{this, Tab::ReadyToPay};
};
