// The rows of a POSInvoicesTableWidget: the first few unpaid invoices or, in its dialog, all that match a search.
#pragma once

#include "components/forms/invoices/invoice_selection.h"
#include "core/navigator.h"
#include "kit/lists/record_list_model.h"

class InvoicesTable : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RecordList *rows READ rows CONSTANT)
    Q_PROPERTY(bool isFullList READ isFullList CONSTANT)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(bool areAllSelected READ areAllSelected NOTIFY changed)
    Q_PROPERTY(QString currencyTitle READ currencyTitle NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)

public:
    // The short table.
    InvoicesTable(Navigator &navigator, Controller *parent);
    // The full list of a short table.
    InvoicesTable(Navigator &navigator, std::shared_ptr<InvoiceSelection> selection);

    InvoiceSelection &selection() { return *m_selection; }
    RecordList *rows() { return &m_rows; }
    bool isFullList() const { return !m_maxDisplayedCount; }
    bool hasMore() const { return m_matchingIds.size() > m_rows.count(); }
    bool areAllSelected() const;
    QString currencyTitle() const { return m_selection->currencyTitle(); }
    QString searchText() const { return m_searchText; }

    // For a short table whose place has room for another number of rows.
    Q_INVOKABLE void showAtMost(int rowCount);
    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE void toggleAll();
    Q_INVOKABLE void openPdf(int row);
    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE void seeAll();

private:
    void update();

    Navigator &m_navigator;
    std::shared_ptr<InvoiceSelection> m_selection;
    std::optional<int> m_maxDisplayedCount;
    QString m_searchText;
    // Also those beyond the rows of the short table.
    QStringList m_matchingIds;
    RecordListModel<POSUnpaidInvoice> m_rows;
};
