/*
 * Turns a shared InvoiceSelection into table rows, filtered by the search text and cut to the row
 * limit if there is one. Ticks are written to the selection, whose changed signal runs update and
 * so rebuilds the rows. The dialog that seeAll opens holds the same selection, so a tick in one
 * table shows in the other.
 */
#include "components/forms/invoices/invoices_table.h"

#include "core/dates.h"
#include "core/lists.h"
#include "core/money.h"
#include "core/text.h"

namespace {

constexpr int shortTableLength = 5;

// The last role keeps a reference to the selection, which therefore has to outlive the rows.
// m_selection is declared before m_rows and so is destroyed after it.
std::vector<Role<POSUnpaidInvoice>> rolesOver(const InvoiceSelection &selection)
{
    return {{"title", &POSUnpaidInvoice::title},
            {"outstanding", [](const POSUnpaidInvoice &invoice) { return asFixed(invoice.outstandingAmount); }},
            {"allocated", [](const POSUnpaidInvoice &invoice) { return asFixed(invoice.allocatedAmount); }},
            {"dueDate", [](const POSUnpaidInvoice &invoice) { return DateTimeHelper::asFullDate(invoice.dueDate); }},
            {"selected", [&selection](const POSUnpaidInvoice &invoice) { return selection.isSelected(invoice.id); }}};
}

} // namespace

InvoicesTable::InvoicesTable(Navigator &navigator, Controller *parent)
    : InvoicesTable(navigator, std::make_shared<InvoiceSelection>())
{
    setParent(parent);
    // The other constructor has already run update without a limit, but over an empty selection,
    // so there was nothing to cut.
    m_maxDisplayedCount = shortTableLength;
}

InvoicesTable::InvoicesTable(Navigator &navigator, std::shared_ptr<InvoiceSelection> selection)
    : m_navigator(navigator), m_selection(std::move(selection)), m_rows(this, rolesOver(*m_selection))
{
    connect(m_selection.get(), &InvoiceSelection::changed, this, &InvoicesTable::update);
    update();
}

bool InvoicesTable::areAllSelected() const
{
    // The sizes must agree as well, so a tick outside the search makes this false: 3 matches, all
    // ticked, against 4 ticked ids.
    return !m_matchingIds.isEmpty() && m_matchingIds.size() == m_selection->selectedIds().size()
           && std::ranges::all_of(m_matchingIds, [this](const QString &id) { return m_selection->isSelected(id); });
}

void InvoicesTable::showAtMost(int rowCount)
{
    m_maxDisplayedCount = rowCount;
    update();
}

void InvoicesTable::toggle(int row)
{
    if (m_rows.hasRow(row))
        m_selection->toggle(m_rows.at(row).id);
}

void InvoicesTable::toggleAll()
{
    // Replaces the whole selection, so ticks outside the search are lost, and invoices beyond the
    // rows of a short table are ticked too.
    m_selection->selectOnly(areAllSelected() ? QStringList() : m_matchingIds);
}

void InvoicesTable::openPdf(int row)
{
    if (m_rows.hasRow(row))
        emit m_selection->pdfRequested(m_rows.at(row).id, m_rows.at(row).pdfUrl);
}

void InvoicesTable::search(const QString &text)
{
    m_searchText = text;
    update();
}

void InvoicesTable::seeAll()
{
    start(m_navigator.showDialog({"AllInvoicesDialog", makeController<InvoicesTable>(m_navigator, m_selection)}));
}

void InvoicesTable::update()
{
    const QString wanted = m_searchText.trimmed();
    auto matching = filtered(m_selection->invoices(),
                             [&](const POSUnpaidInvoice &invoice) { return containsIgnoreCase(invoice.id, wanted); });
    // Taken before the cut, since hasMore and toggleAll need every match: 8 matches with a limit
    // of 5 give 8 ids and 5 rows.
    m_matchingIds = mapTexts(matching, &POSUnpaidInvoice::id);
    if (m_maxDisplayedCount && std::ssize(matching) > *m_maxDisplayedCount)
        matching.resize(*m_maxDisplayedCount);
    m_rows.setRows(std::move(matching));
    emit changed();
}
