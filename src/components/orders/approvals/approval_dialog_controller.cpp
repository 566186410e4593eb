/*
 * Shows a list of documents for each approval tab and accepts once an approved one is picked. The
 * constructor connects the list of each tab to pick(), and selectTab() refreshes a list before its
 * tab becomes the selected one.
 */
#include "components/orders/approvals/approval_dialog_controller.h"

#include "core/lists.h"
#include "core/localizations.h"
#include "core/prompts.h"

ApprovalDialogController::ApprovalDialogController(Prompts &prompts, std::vector<ApprovalTab> tabs, ListOf listOf)
    : m_prompts(prompts), m_tabs(std::move(tabs)), m_listOf(std::move(listOf))
{
    for (const ApprovalTab &tab : m_tabs)
        connect(&m_listOf(tab), &DocumentList::picked, this, &ApprovalDialogController::pick);
}

QStringList ApprovalDialogController::tabTitles() const
{
    return mapTexts(m_tabs, [](const ApprovalTab &tab) { return tab.title(); });
}

void ApprovalDialogController::selectTab(int index)
{
    if (index < 0 || index >= std::ssize(m_tabs))
        return;
    m_listOf(m_tabs.at(static_cast<std::size_t>(index))).refresh();
    m_selectedIndex = index;
}

void ApprovalDialogController::pick(const DocumentSummary &document)
{
    // A pick that arrives after closing must not change m_pickedId or accept a second time.
    if (isClosed())
        return;
    if (!document.isApproved)
        return m_prompts.showToast(listsInvoices() ? valueOf("invoice_not_approved") : valueOf("order_not_approved"));
    m_pickedId = document.id;
    accept();
}
