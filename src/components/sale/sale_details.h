// What the cashier adds to a sale beside its lines: the sales person, the due date and the notes.
#pragma once

#include "core/controller.h"
#include "core/titled_item.h"

#include <QDate>
#include <QtQml/qqml.h>

class SaleContext;
struct DraftInvoiceOut;

// They start afresh with each transaction.
class SaleDetails : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool canSelectSalesPerson READ canSelectSalesPerson NOTIFY changed)
    Q_PROPERTY(bool requiresSalesPerson READ requiresSalesPerson NOTIFY changed)
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    Q_PROPERTY(bool needsReview READ needsReview NOTIFY changed)
    Q_PROPERTY(QString dueDate READ dueDateText NOTIFY changed)
    Q_PROPERTY(bool canSelectDueDate READ canSelectDueDate NOTIFY changed)

public:
    SaleDetails(Controller *parent, SaleContext &context);

    Task<> loadSalesPersons();
    const std::vector<TitledItem> &salesPersons() const { return m_salesPersons; }
    const std::optional<TitledItem> &selectedSalesPerson() const { return m_salesPerson; }
    std::optional<QString> salesPersonId() const;
    bool canSelectSalesPerson() const;
    // The user's choice, which changes the transaction. An unknown id selects nobody.
    void selectSalesPerson(const QString &id);
    // For a document that comes with its sales person.
    void updateSalesPerson(std::optional<TitledItem> person);
    bool requiresSalesPerson() const;
    bool canProceedWithSalesPerson() const { return m_salesPerson || !requiresSalesPerson(); }
    // The same, and shows why not.
    bool validateSalesPerson() const;

    QString notes() const { return m_notes; }
    bool needsReview() const { return m_needsReview; }
    Q_INVOKABLE void setNotes(const QString &text) { m_notes = text; }
    Q_INVOKABLE void setNeedsReview(bool isOn) { m_needsReview = isOn; }

    QDate selectedDueDate() const { return m_dueDate; }
    QString dueDateText() const { return m_dueDate->toString(Qt::ISODate); }
    bool canSelectDueDate() const;
    Q_INVOKABLE void selectDueDate();
    void takeDueDateOf(const DraftInvoiceOut &invoice);

signals:
    // The list or the selection.
    void salesPersonsChanged();

private:
    void reset();
    Task<> pickDueDate();

    SaleContext &m_context;
    std::vector<TitledItem> m_salesPersons;
    std::optional<TitledItem> m_salesPerson;
    Observed<QString> m_notes{this};
    Observed<bool> m_needsReview{this};
    Observed<QDate> m_dueDate{this};
    Observed<bool> m_isDueDateReadOnly{this};
};
