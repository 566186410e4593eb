// Chooses whether the open sale is paid in cash, with an advance, or on the customer's credit.
#pragma once

#include "core/controller.h"
#include "core/enumerations.h"

#include <QtQml/qqml.h>

class CashierState;
class SaleContext;
struct POSCustomer;

// The profile's default customer never buys on credit.
class SaleTypeSelector : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QStringList titles READ titles NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(bool canChange READ canChange NOTIFY changed)

public:
    SaleTypeSelector(Controller *parent, SaleContext &context, CashierState &state);

    QString title() const;
    QStringList titles() const;
    // -1 when there is none.
    int selectedIndex() const;
    bool canChange() const;

    // By its position among the titles.
    Q_INVOKABLE void choose(int index);
    // Choosing the selected type again leaves none.
    void updateTransactionType(SalesTransactionType type);
    // For a sale that has just begun.
    void setDefaultTransactionType();
    // For a quotation that was loaded into the sale.
    void updateSalesTransactionType();

    // It tells the user why not.
    bool acceptsCustomer(const POSCustomer &customer) const;

private:
    bool allows(std::optional<SalesTransactionType> type, const std::optional<POSCustomer> &customer) const;

    SaleContext &m_context;
    CashierState &m_state;
};
