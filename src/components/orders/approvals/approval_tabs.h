// Why the server holds a document back, and which of those reasons each kind of till lists.
#pragma once

#include "domain/shifts/operation_mode.h"

#include <vector>

enum class ApprovalType { Overdue, Discount, CustomerCreditLimit, CustomerCreditLimitOrder, CreditFacility };

struct ApprovalOptions
{
    SalesOperationMode mode = SalesOperationMode::SimplePOS;
    bool showApprovalDiscount = false;
    bool showOverDueTransactions = false;
};

struct ApprovalTab
{
    ApprovalType type = ApprovalType::CustomerCreditLimit;
    // Otherwise orders.
    bool listsInvoices = false;

    QString title() const;
    // The server's text.
    QString blockReason() const;
    bool isAboutCredit() const { return type != ApprovalType::Overdue && type != ApprovalType::Discount; }

    auto operator<=>(const ApprovalTab &) const = default;
};

// Never empty.
std::vector<ApprovalTab> approvalTabsFor(const ApprovalOptions &options);
