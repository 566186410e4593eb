// Lists the tables of the site's database, on the connection that the till itself uses.
#pragma once

#include "core/controller.h"
#include "kit/lists/paged_list_model.h"
#include "storage/table_browser.h"

class Navigator;

class DatabaseViewerController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString path READ path CONSTANT)
    Q_PROPERTY(PagedList *tables READ tables CONSTANT)

public:
    DatabaseViewerController(TableBrowser browser, Navigator &navigator);

    void load() override { m_tables.refresh(); }

    QString path() const { return m_browser.path(); }
    PagedList *tables() { return &m_tables; }

    Q_INVOKABLE void openTable(int row);

private:
    TableBrowser m_browser;
    Navigator &m_navigator;
    PagedListModel<QString> m_tables;
};
