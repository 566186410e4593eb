// The rows of one table, read page by page as they are scrolled to, in the columns that the user leaves ticked.
#pragma once

#include "core/controller.h"
#include "kit/lists/paged_list_model.h"
#include "storage/table_browser.h"

// Holds the rows of a table whole and hides columns only when cells are read. A tick changed
// through showColumn() is stored in the column list, after which the rows are updated and the
// headings announced.
class TableViewerController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString tableName READ tableName CONSTANT)
    Q_PROPERTY(RecordList *columns READ columns CONSTANT)
    Q_PROPERTY(QStringList headings READ headings NOTIFY changed)
    Q_PROPERTY(PagedList *rows READ rows CONSTANT)

public:
    TableViewerController(TableBrowser browser, QString tableName);

    // Ticks outlast a second load, because loadPage() fills the columns only while there are none.
    void load() override { m_rows.refresh(); }

    QString tableName() const { return m_tableName; }
    RecordList *columns() { return &m_columns; }
    QStringList headings() const;
    PagedList *rows() { return &m_rows; }

    Q_INVOKABLE void showColumn(int column, bool isShown);

private:
    struct ViewedColumn
    {
        QString name;
        bool isShown = true;
    };

    Task<std::vector<QStringList>> loadPage(PageRequest page);
    QStringList cellsOf(const QStringList &row) const;

    TableBrowser m_browser;
    QString m_tableName;
    // Declared before m_rows, whose callbacks read it, so it is built first and destroyed last.
    RecordListModel<ViewedColumn> m_columns;
    PagedListModel<QStringList> m_rows;
};
