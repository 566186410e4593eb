// The tiles of a POSPaymentMethodSelectorWidget.
#pragma once

#include "core/controller.h"
#include "domain/profile/pos_profile_data.h"
#include "kit/lists/record_list_model.h"

// The owner keeps the choice: it answers `selected` with show().
class PaymentMethodSelector : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RecordList *methods READ methods CONSTANT)

public:
    explicit PaymentMethodSelector(Controller *parent);

    void show(std::vector<POSPaymentMethod> methods, const QString &selectedId, const QString &currencyTitle = {});
    RecordList *methods() { return &m_methods; }

    Q_INVOKABLE void select(int row);

signals:
    // After every tap, also on the tile that is selected already.
    void selected(const QString &methodId);

private:
    QString amountTextOf(const POSPaymentMethod &method) const;

    QString m_selectedId;
    QString m_currencyTitle;
    RecordListModel<POSPaymentMethod> m_methods;
};
