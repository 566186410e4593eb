// A search of the sales orders, and one page of what it finds.
#pragma once

#include "core/titled_item.h"
#include "domain/transactions/prepayment.h"
#include "server/search_query.h"

#include <QDateTime>

#include <vector>

class Wire;

// What is empty or absent does not narrow the search.
struct OrderSearchFilter
{
    // Such as "creation_desc".
    QString sort;
    ApprovalFilter approval;
    std::optional<PrepaymentStatus> prepaymentStatus;

    void addTo(Query &query) const;
};

struct OrderOut
{
    QString id;
    TitledItem status;
    QDateTime transactionDate;
    double grandTotal = 0;
    double outstandingAmount = 0;
    TitledItem currency;
    QString customerName;
    std::optional<QString> customerMobile;
    std::optional<QString> approvalStatus;
    std::optional<QString> prepaymentStatus;
};

struct SearchOrdersOut
{
    std::vector<OrderOut> orders;
};

void wireFields(Wire &wire, SearchOrdersOut &page);
