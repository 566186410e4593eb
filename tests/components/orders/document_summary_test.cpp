/*
 * Checks how orders and invoices become the DocumentSummary that the cards show: status text,
 * status tone and the isApproved and canReturn flags. Each test builds a small order or invoice,
 * passes it to one of the summaryOf functions and compares fields of the result. The same approval
 * status is put through the held order, held invoice and paid invoice functions, because they may
 * give it different tones.
 */
#include "components/orders/cards/document_summary.h"

#include "core/localizations.h"
#include "server/invoices/invoice_search.h"
#include "server/orders/order_search.h"
#include "support/base/testing.h"

using enum StatusTone::Value;

TEST(DocumentSummary, ApprovalStatusesAreComparedExactly)
{
    // The match is exact, down to letter case: "approved" is not an approval, and the two
    // spellings of "Waiting for Approval" get different tones. With no approval at all a paid
    // invoice is still Good, yet it cannot be returned, so canReturn follows the approval and not
    // the tone.
    const struct
    {
        std::optional<QString> approval;
        StatusTone::Value heldOrder, heldInvoice, paidInvoice;
        bool isApproved;
    } cases[] = {
        {"Approved", Good, Good, Good, true},
        {"approved", Pending, Notable, Pending, false},
        {"Rejected", Bad, Bad, Bad, false},
        {"Unpaid", Bad, Notable, Pending, false},
        {"Waiting for Approval", Pending, Pending, Pending, false},
        {"Waiting For Approval", Notable, Notable, Notable, false},
        {std::nullopt, Pending, Notable, Good, false},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.approval.value_or("none").toStdString());
        const InvoiceOut invoice{.status = {"Paid", "Settled"}, .approvalStatus = each.approval};
        const DocumentSummary order = summaryOfHeldOrder({.approvalStatus = each.approval});
        EXPECT_EQ(order.statusTone, each.heldOrder);
        EXPECT_EQ(order.isApproved, each.isApproved);
        EXPECT_EQ(summaryOfHeldInvoice(invoice).statusTone, each.heldInvoice);
        EXPECT_EQ(summaryOfPaidInvoice(invoice).statusTone, each.paidInvoice);
        EXPECT_EQ(summaryOfPaidInvoice(invoice).canReturn, each.isApproved);
    }
}

TEST(DocumentSummary, KnownStatusesAreTranslatedAndOthersShownAsReceived)
{
    // In a language other than English, a status that was passed through untranslated cannot be
    // mistaken for its translation.
    AppLocalizations::instance().setLanguage("ar");
    const std::pair<QString, QString> cases[] = {{"Approved", valueOf("approved")},
                                                 {"Rejected", valueOf("rejected")},
                                                 {"Waiting for Approval", valueOf("waiting_for_approval")},
                                                 {"Waiting For Approval", valueOf("waiting_for_approval")},
                                                 {"On Hold", "On Hold"}};
    for (const auto &[status, title] : cases) {
        EXPECT_EQ(summaryOfHeldOrder({.approvalStatus = status}).status, title);
        EXPECT_EQ(summaryOfHeldInvoice({.approvalStatus = status}).status, title);
        EXPECT_EQ(summaryOfPaidInvoice({.approvalStatus = status}).status, title);
    }
    EXPECT_EQ(summaryOfHeldOrder({}).status, valueOf("NA"));
    // Without an approval status a paid invoice falls back to the second part of its own status,
    // while an order with nothing to show reads NA.
    EXPECT_EQ(summaryOfPaidInvoice({.status = {"Paid", "Settled"}}).status, "Settled");
    EXPECT_EQ(summaryOfOrder({.prepaymentStatus = "Prepayment Paid"}).prepaymentStatus,
              valueOf("prepayment_status_paid"));
    EXPECT_EQ(summaryOfOrder({.prepaymentStatus = "Refunded"}).prepaymentStatus, "Refunded");
}

TEST(DocumentSummary, AReturnCannotBeReturnedAndGapsReadNotAvailable)
{
    // The approval alone would allow a return, as the "Paid" invoice in the first test shows, so
    // it is the "Return" status that forbids it here.
    const InvoiceOut returned{.status = {"Return", "Returned"}, .approvalStatus = "Approved"};
    EXPECT_FALSE(summaryOfInvoice(returned).canReturn);
    EXPECT_FALSE(summaryOfPaidInvoice(returned).canReturn);
    EXPECT_EQ(summaryOfInvoice(returned).status, "Returned");
    EXPECT_EQ(summaryOfInvoice(returned).statusTone, Notable);
    EXPECT_EQ(summaryOfInvoice(returned).customerMobile, valueOf("NA"));
}
