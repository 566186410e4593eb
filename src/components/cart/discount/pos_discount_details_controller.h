// The dialog for the discount of a whole sale, with its maximum and the supervisor who may allow more.
#pragma once

#include "components/cart/discount/discount_entry.h"

class POSSession;
class RightsChecker;
class SalesTransactionViewModel;

// For the session's current transaction. `maxDiscount` is an amount; 0 is no limit. True once a discount is stored.
Task<bool> showInvoiceDiscount(std::shared_ptr<POSSession> session, RightsChecker &rights, double maxDiscount);

class POSDiscountDetailsController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(DiscountEntry *entry READ entry CONSTANT)
    Q_PROPERTY(QString currencyId READ currencyId CONSTANT)
    Q_PROPERTY(QString currencyTitle READ currencyTitle CONSTANT)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)

public:
    POSDiscountDetailsController(std::shared_ptr<POSSession> session, RightsChecker &rights, double maxDiscount);

    DiscountEntry *entry() { return &m_entry; }
    QString currencyId() const;
    QString currencyTitle() const;
    bool canSave() const { return m_isChanged && !m_isSaving; }

    Q_INVOKABLE void save();

private:
    Task<> onSave(double amount, double percent);
    void refuse(const QString &limit) const;

    std::shared_ptr<POSSession> m_session;
    std::shared_ptr<SalesTransactionViewModel> m_sale;
    RightsChecker &m_rights;
    double m_maxDiscount;
    DiscountEntry m_entry{this, DiscountEntry::Limit::None};
    Observed<bool> m_isChanged{this};
    Observed<bool> m_isSaving{this};
};
