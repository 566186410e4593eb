#include "screens/diagnostics/database_viewer_controller.h"

#include "core/navigator.h"
#include "screens/diagnostics/read_result.h"
#include "screens/diagnostics/table_viewer_controller.h"

DatabaseViewerController::DatabaseViewerController(TableBrowser browser, Navigator &navigator)
    : m_browser(browser),
      m_navigator(navigator),
      m_tables(this, {{"name", std::identity()}}, [this](PageRequest) { return readResult(m_browser.tableNames()); },
               {.isSinglePage = true})
{}

void DatabaseViewerController::openTable(int row)
{
    if (m_tables.hasRow(row))
        start(m_navigator.push(
            {"TableViewerScreen", makeController<TableViewerController>(m_browser, m_tables.at(row))}));
}
