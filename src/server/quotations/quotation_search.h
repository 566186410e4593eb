// One page of the quotations that a search finds.
#pragma once

#include "core/titled_item.h"

#include <QUrl>

#include <vector>

class Wire;

// The dates are the server's texts.
struct QuotationOut
{
    QString id;
    TitledItem status;
    QString transactionDate;
    double grandTotal = 0;
    std::optional<QString> customerName;
    std::optional<QString> customerMobile;
    QUrl pdf;
    QUrl excel;
    std::optional<QString> validTill;
};

struct SearchQuotationsOut
{
    std::vector<QuotationOut> quotations;
};

void wireFields(Wire &wire, SearchQuotationsOut &page);
