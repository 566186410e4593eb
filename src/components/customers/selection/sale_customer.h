// The open transaction's customer: what the customer box and the information panels show, and the box's actions.
#pragma once

#include "core/controller.h"
#include "core/money.h"
#include "services/customers/customer_service.h"

#include <QtQml/qqml.h>

// A member of a transaction screen's controller. It follows the session's current transaction by itself.
class SaleCustomer : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY changed)
    Q_PROPERTY(bool hasCustomer READ hasCustomer NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString number READ number NOTIFY changed)
    Q_PROPERTY(QString group READ group NOTIFY changed)
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    Q_PROPERTY(double availableCredit READ availableCredit NOTIFY changed)
    Q_PROPERTY(double creditLimit READ creditLimit NOTIFY changed)
    Q_PROPERTY(QString availableCreditText READ availableCreditText NOTIFY changed)
    Q_PROPERTY(QString creditLimitText READ creditLimitText NOTIFY changed)
    Q_PROPERTY(QString currencyId READ currencyId NOTIFY changed)
    Q_PROPERTY(QString currencyTitle READ currencyTitle NOTIFY changed)
    Q_PROPERTY(bool isZatcaEnabled READ isZatcaEnabled NOTIFY changed)
    Q_PROPERTY(QString vatNumber READ vatNumber NOTIFY changed)
    Q_PROPERTY(QString buyerIdName READ buyerIdName NOTIFY changed)
    Q_PROPERTY(QString buyerId READ buyerId NOTIFY changed)
    Q_PROPERTY(QString contractor READ contractor NOTIFY changed)
    Q_PROPERTY(QString contract READ contract NOTIFY changed)

public:
    // Makes another customer the transaction's, under the screen's own rules. It also gets one who was just created.
    using Choose = std::function<Task<>(POSCustomer)>;

    SaleCustomer(QObject *parent, CustomerService service, Choose choose);

    // While locked the box is dimmed, and its actions do nothing.
    void setLocked(bool isLocked) { m_isLocked = isLocked; }
    bool isLocked() const { return m_isLocked; }

    bool hasCustomer() const;
    QString name() const { return shown().title; }
    QString number() const { return shown().id; }
    QString group() const { return shown().customerGroup.value_or(TitledItem{}).title; }
    QString phone() const { return shown().phone.value_or(QString()); }
    double availableCredit() const;
    double creditLimit() const;
    QString availableCreditText() const { return asFixed(availableCredit()); }
    QString creditLimitText() const { return asFixed(creditLimit()); }
    QString currencyId() const;
    QString currencyTitle() const;
    bool isZatcaEnabled() const;
    QString vatNumber() const;
    // Of the commercial registration; empty when the customer has none.
    QString buyerIdName() const { return registration().typeName; }
    QString buyerId() const { return registration().value; }
    QString contractor() const;
    QString contract() const;

    // For the box's buttons and for the shortcuts alike.
    Q_INVOKABLE void select() { open(&SaleCustomer::search); }
    Q_INVOKABLE void add() { open(&SaleCustomer::create); }
    Q_INVOKABLE void showDetails();
    Q_INVOKABLE void clear();

private:
    using Dialog = Task<> (SaleCustomer::*)();

    const POSCustomer &shown() const;
    CustomerZatcaBuyersIds registration() const;

    void open(Dialog dialog);
    Task<> run(Dialog dialog);
    Task<> search();
    Task<> choose(POSCustomer chosen);
    Task<> create();
    Task<> details();

    CustomerService m_service;
    Choose m_choose;
    Observed<bool> m_isLocked{this};
    Observed<bool> m_hasDialog{this};
};
