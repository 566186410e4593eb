/*
 * Reads one database table page by page and offers each row as the texts of the columns that are
 * shown. The column names are fetched along with the first page. Headings and cells pass through
 * the same filter, so a heading stays above its own cells when a column is hidden.
 */
#include "screens/diagnostics/table_viewer_controller.h"

#include "core/lists.h"
#include "core/text.h"
#include "screens/diagnostics/read_result.h"

TableViewerController::TableViewerController(TableBrowser browser, QString tableName)
    : m_browser(browser),
      m_tableName(std::move(tableName)),
      m_columns(this, {{"name", &ViewedColumn::name}, {"isShown", &ViewedColumn::isShown}}),
      m_rows(this, {{"cells", [this](const QStringList &row) { return cellsOf(row); }}},
             [this](PageRequest page) { return readResult(loadPage(page)); }, {.pageSize = 500})
{}

QStringList TableViewerController::headings() const
{
    QStringList names;
    for (const ViewedColumn &column : m_columns.rows())
        names << column.name;
    return cellsOf(names);
}

void TableViewerController::showColumn(int column, bool isShown)
{
    if (!m_columns.hasRow(column))
        return;
    // The loaded rows hold every column, so only the flag is changed here, and the cells are
    // filtered again when they are read.
    m_columns.replace(column, {m_columns.at(column).name, isShown});
    m_rows.updateAllRows();
    emit changed();
}

Task<std::vector<QStringList>> TableViewerController::loadPage(PageRequest page)
{
    // The names have to be there before the first rows, as cellsOf() walks the columns and would
    // give no cells without them. Later pages skip this, or the user's ticks would be lost.
    if (m_columns.isEmpty()) {
        const auto names = co_await m_browser.columnNames(m_tableName);
        m_columns.reset(mapL(names, [](const QString &name) { return ViewedColumn{name}; }));
        emit changed();
    }
    co_return co_await m_browser.rows(m_tableName, page.offset, page.size);
}

QStringList TableViewerController::cellsOf(const QStringList &row) const
{
    QStringList cells;
    // With columns id, name and note and name hidden, the row 7, Ann, x becomes 7, x. A row
    // shorter than the columns gives empty texts.
    for (int column = 0; column < m_columns.count(); ++column) {
        if (m_columns.at(column).isShown)
            cells << linesToSpaces(row.value(column));
    }
    return cells;
}
