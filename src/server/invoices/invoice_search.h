// A search of the posted invoices, and one page of what it finds.
#pragma once

#include "core/titled_item.h"
#include "server/search_query.h"

#include <QDateTime>
#include <QUrl>

#include <vector>

class Wire;

// What is empty or absent does not narrow the search.
struct InvoiceSearchFilter
{
    QString customerName;
    QString customerMobile;
    QString invoiceNumber;
    // Such as "modified_desc" or "creation_asc".
    QString sort;
    std::optional<QDateTime> postingDateFrom;
    std::optional<QDateTime> postingDateTo;
    // False finds the drafts.
    std::optional<bool> isReadyToPay;
    ApprovalFilter approval;

    void addTo(Query &query) const;

    bool operator==(const InvoiceSearchFilter &) const = default;
};

struct InvoiceOut
{
    QString id;
    // Of the payment.
    TitledItem status;
    QDateTime postingDate;
    double grandTotal = 0;
    TitledItem currency;
    QString customerName;
    std::optional<QString> customerMobile;
    QString pdf;
    std::optional<QString> approvalStatus;
};

struct SearchInvoicesOut
{
    std::vector<InvoiceOut> invoices;
};

void wireFields(Wire &wire, SearchInvoicesOut &page);
