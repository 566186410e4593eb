/*
 * Gives the approval tabs their texts and decides which tabs a till gets. Both switches cover the
 * whole enum without a default and end in std::unreachable(), so a new ApprovalType needs a case
 * in each of them.
 */
#include "components/orders/approvals/approval_tabs.h"

#include "core/localizations.h"

#include <utility>

using enum ApprovalType;

QString ApprovalTab::title() const
{
    switch (type) {
    case Overdue:
        return valueOf("waiting_for_approved_overdue");
    case Discount:
        return valueOf("waiting_for_approved_discount");
    case CustomerCreditLimit:
        return valueOf("waiting_for_approved_customer_credit_limit");
    case CustomerCreditLimitOrder:
        return valueOf("waiting_for_approved_customer_credit_limit_order");
    case CreditFacility:
        return valueOf("waiting_for_approval_credit_facility");
    }
    std::unreachable();
}

QString ApprovalTab::blockReason() const
{
    switch (type) {
    case Overdue:
        return "Customer Overdue Exceeded";
    case Discount:
        return "Item Maximum Discount Exceeded";
    // Both types share one reason, since they differ in whether invoices or orders are listed, not
    // in why the document is held.
    case CustomerCreditLimit:
    case CustomerCreditLimitOrder:
        return "POSProfile Credit Limit Exceeded";
    case CreditFacility:
        return "Customer Has No Credit Limit";
    }
    std::unreachable();
}

// With both options off, Cashier gets one tab, the credit limit for invoices, while
// CashierAndSales gets three: the credit limit for invoices, the same for orders, and the credit
// facility.
std::vector<ApprovalTab> approvalTabsFor(const ApprovalOptions &options)
{
    const bool isCashier = options.mode == SalesOperationMode::Cashier;
    const bool hasBothRoles = options.mode == SalesOperationMode::CashierAndSales;
    std::vector<ApprovalTab> tabs;
    if (options.showOverDueTransactions)
        tabs.push_back({.type = Overdue, .listsInvoices = isCashier});
    if (options.showApprovalDiscount)
        tabs.push_back({.type = Discount, .listsInvoices = isCashier});
    // Added without a condition, which is what keeps the result from being empty.
    tabs.push_back({.type = CustomerCreditLimit, .listsInvoices = isCashier || hasBothRoles});
    if (hasBothRoles)
        tabs.push_back({.type = CustomerCreditLimitOrder});
    if (!isCashier)
        tabs.push_back({.type = CreditFacility});
    return tabs;
}
