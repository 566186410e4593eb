/*
 * Ties the document lists of a sales screen to the sale beside them. What is picked, stopped or
 * returned in the cashier's lists arrives as a signal and goes on to CashierActions. The approvals
 * and the prepaid orders are instead picked in dialogs, each awaited by a coroutine that hands
 * over the picked id once the dialog has been accepted.
 */
#include "components/orders/cashier_lists.h"

#include "components/orders/approvals/approval_dialog_controller.h"
#include "components/orders/prepayments/prepayments_cubit.h"
#include "domain/events/bus_events.h"
#include "services/session/pos_session.h"

// The lists are built from m_session, not from the parameter, which has been moved from by then.
// This relies on m_session being declared before them.
CashierLists::CashierLists(Controller *parent, std::shared_ptr<POSSession> session, CashierActions &actions)
    : Controller(parent),
      m_session(std::move(session)),
      m_actions(actions),
      m_readyToPay(this, m_session, {.sort = newestFirst}, summaryOfOrder),
      m_paid(this, m_session, {.isReadyToPay = true}, summaryOfPaidInvoice)
{
    connect(&m_readyToPay, &DocumentList::picked, this,
            [this](const DocumentSummary &order) { m_actions.loadOrder(order.id, {.readOnly = true}); });
    connect(&m_readyToPay, &OrderList::stopRequested, this, [this](const QString &id) { m_actions.stopOrder(id); });
    connect(&m_paid, &InvoiceList::returnRequested, this,
            [this](const InvoiceOut &invoice) { m_actions.completeReturn(invoice); });
    showFailuresOf(m_readyToPay);
    showFailuresOf(m_paid);
    m_session->events().on<TransactionClearedEvent>(this, [this](const auto &) { reset(); });
}

DocumentList &CashierLists::listOf(const ApprovalTab &tab)
{
    // A first request puts a null pointer into the map, and the reference lets the branches below
    // fill that very slot. Later requests for an equal tab get the same list back.
    std::unique_ptr<DocumentList> &list = m_approvalLists[tab];
    if (list)
        return *list;
    const ApprovalFilter approval{.statusIsSet = true, .blockReason = tab.blockReason()};
    if (tab.listsInvoices) {
        list = std::make_unique<InvoiceList>(this, m_session, InvoiceSearchFilter{.approval = approval},
                                             summaryOfHeldInvoice);
    } else {
        const OrderSearchFilter filter{.sort = tab.isAboutCredit() ? newestFirst : "", .approval = approval};
        list = std::make_unique<OrderList>(this, m_session, filter, summaryOfHeldOrder);
    }
    return *list;
}

void CashierLists::showFailuresOf(DocumentList &list)
{
    // The signal tells of other changes of status too, so failure is tested here.
    connect(list.rows(), &PagedList::statusChanged, this, [this, rows = list.rows()] {
        // A failure without a text has had its dialog already.
        if (rows->hasFailed() && !rows->error().isEmpty())
            m_session->prompts().showErrorDialog(rows->error());
    });
}

void CashierLists::reset()
{
    m_readyToPay.clearSearch();
    m_paid.clearSearch();
    // Only sets the filter: these lists keep their search text and rows, and send the new status
    // with their next fetch.
    for (const auto &[tab, list] : m_approvalLists)
        list->setApprovalStatus(OverdueInvoicesStatus::All);
}

Task<> CashierLists::pickApproved(ApprovalOptions options)
{
    // The dialog gets its lists through listOf, so a tab's list is made when first asked for. The
    // lambda must name its return type, or it would try to return the abstract DocumentList by
    // value.
    const auto dialog = makeController<ApprovalDialogController>(
        m_session->prompts(), approvalTabsFor(options),
        [this, owner = owningController(this)](const ApprovalTab &tab) -> DocumentList & { return listOf(tab); });
    if (!co_await m_session->navigator().showDialog({"ApprovalDialogWidget", dialog}))
        co_return;
    // The tab decides what the picked id stands for: an invoice, or an order, which counts as
    // coming from approval unless the tab is about credit.
    const ApprovalTab tab = dialog->selectedTab();
    if (tab.listsInvoices)
        m_actions.loadApprovedInvoice(dialog->pickedId());
    else
        m_actions.loadOrder(dialog->pickedId(), {.readOnly = true, .fromApproval = !tab.isAboutCredit()});
}

Task<> CashierLists::pickPrepaid()
{
    const auto picker = makeController<PrepaymentsCubit>(m_session);
    if (co_await m_session->navigator().showDialog({"PrepaidOrders", picker}))
        m_actions.loadOrder(picker->pickedId(), {});
}
