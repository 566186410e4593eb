// The orders and invoices of a sales screen: the cashier's two lists, the approval requests and the prepaid orders.
#pragma once

#include "components/orders/approvals/approval_tabs.h"
#include "components/orders/cashier_actions.h"
#include "components/orders/lists/invoice_list.h"
#include "components/orders/lists/order_list.h"

#include <map>

// A cleared sale empties the two lists' searches and takes the approval lists' status filters off.
class CashierLists : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(OrderList *readyToPay READ readyToPay CONSTANT)
    Q_PROPERTY(InvoiceList *paid READ paid CONSTANT)

public:
    CashierLists(Controller *parent, std::shared_ptr<POSSession> session, CashierActions &actions);

    OrderList *readyToPay() { return &m_readyToPay; }
    InvoiceList *paid() { return &m_paid; }

    void showApprovals(const ApprovalOptions &options) { start(pickApproved(options)); }
    Q_INVOKABLE void showPrepayments() { start(pickPrepaid()); }

private:
    DocumentList &listOf(const ApprovalTab &tab);
    void showFailuresOf(DocumentList &list);
    void reset();
    Task<> pickApproved(ApprovalOptions options);
    Task<> pickPrepaid();

    std::shared_ptr<POSSession> m_session;
    CashierActions &m_actions;
    OrderList m_readyToPay;
    InvoiceList m_paid;
    // Made when first shown, and kept for their searches and filters.
    std::map<ApprovalTab, std::unique_ptr<DocumentList>> m_approvalLists;
};
