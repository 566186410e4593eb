/*
 * Turns orders, invoices and quotations into the summaries that their cards show. summaryOf()
 * fills what orders and invoices share, and the public functions then add or replace fields for
 * their own list: held documents show their approval status in place of the payment status, and
 * paid invoices do so only when they have one. Titles and tones are both worked out from the
 * server's raw status, so the raw text has to be kept until both are set.
 */
#include "components/orders/cards/document_summary.h"

#include "core/dates.h"
#include "core/localizations.h"
#include "server/invoices/invoice_search.h"
#include "server/orders/order_search.h"
#include "server/quotations/quotation_search.h"

namespace {

using Tone = StatusTone::Value;

// A second spelling of the waiting status. approvalTitle() gives both spellings the same title,
// but approvalTone() tells them apart.
constexpr auto waitingWithCapital = "Waiting For Approval";

// Goes by the status id, not by its title. An id not named here counts as pending.
Tone paymentTone(const QString &statusId)
{
    if (statusId == "Paid")
        return Tone::Good;
    if (statusId == "Overdue" || statusId == "Unpaid")
        return Tone::Bad;
    return statusId == "Return" ? Tone::Notable : Tone::Pending;
}

Tone approvalTone(const QString &status)
{
    if (status == toString(OverdueInvoicesStatus::Approved))
        return Tone::Good;
    if (status == toString(OverdueInvoicesStatus::Rejected))
        return Tone::Bad;
    // Only with the capital: the spelling that the status filter sends is plainly pending.
    return status == waitingWithCapital ? Tone::Notable : Tone::Pending;
}

// The server sends the statuses of approvals and prepayments in English, whatever the language.
QString approvalTitle(const QString &status)
{
    using enum OverdueInvoicesStatus;
    if (status == waitingWithCapital)
        return titleOf(WaitingForApproval);
    for (const OverdueInvoicesStatus known : {WaitingForApproval, Rejected, Approved}) {
        if (status == toString(known))
            return titleOf(known);
    }
    // A status that is not known is shown as the server sent it.
    return status;
}

QString prepaymentTitle(const QString &status)
{
    if (status == toString(PrepaymentStatus::RequestPrepayment))
        return valueOf("prepayment_status_requested");
    if (status == toString(PrepaymentStatus::PrepaymentPaid))
        return valueOf("prepayment_status_paid");
    if (status == toString(PrepaymentStatus::RequestPayment))
        return valueOf("prepayment_status_rest_requested");
    // An unknown status comes back unchanged, so an order without a prepayment status gets an
    // empty title.
    return status == toString(PrepaymentStatus::PaymentPaid) ? valueOf("prepayment_status_rest_paid") : status;
}

Tone prepaymentTone(const QString &status)
{
    if (status == toString(PrepaymentStatus::PrepaymentPaid) || status == toString(PrepaymentStatus::PaymentPaid))
        return Tone::Good;
    // Only the request for the prepayment is bad; the request for the rest is pending, as is an
    // empty status.
    return status == toString(PrepaymentStatus::RequestPrepayment) ? Tone::Bad : Tone::Pending;
}

QString orNotAvailable(const QString &text)
{
    return text.isEmpty() ? valueOf("NA") : text;
}

// Works for types that name these fields alike. The date is passed separately because orders call
// it transactionDate and invoices postingDate.
template <typename Document>
DocumentSummary summaryOf(const Document &document, const QDateTime &date)
{
    // A missing approval status equals no text, so such a document is not approved.
    return {.id = document.id,
            .date = DateTimeHelper::asFullDate(date.toLocalTime()),
            .customerName = orNotAvailable(document.customerName),
            .customerMobile = orNotAvailable(document.customerMobile.value_or("")),
            .grandTotal = document.grandTotal,
            .currencyId = document.currency.id,
            .currencyTitle = document.currency.title,
            .status = document.status.title,
            .statusTone = paymentTone(document.status.id),
            .isApproved = document.approvalStatus == toString(OverdueInvoicesStatus::Approved)};
}

} // namespace

DocumentSummary summaryOfOrder(const OrderOut &order)
{
    DocumentSummary summary = summaryOf(order, order.transactionDate);
    summary.outstanding = order.outstandingAmount;
    const QString prepaymentStatus = order.prepaymentStatus.value_or("");
    summary.prepaymentStatus = prepaymentTitle(prepaymentStatus);
    summary.prepaymentTone = prepaymentTone(prepaymentStatus);
    return summary;
}

DocumentSummary summaryOfInvoice(const InvoiceOut &invoice)
{
    DocumentSummary summary = summaryOf(invoice, invoice.postingDate);
    // A return cannot be returned again.
    summary.canReturn = invoice.status.id != "Return";
    return summary;
}

DocumentSummary summaryOfQuotation(const QuotationOut &quotation)
{
    // The date is passed on as the server wrote it, and the fields not named here, such as the
    // amounts and the tone, keep their defaults.
    return {.id = quotation.id,
            .date = quotation.transactionDate,
            .customerName = orNotAvailable(quotation.customerName.value_or("")),
            .customerMobile = orNotAvailable(quotation.customerMobile.value_or("")),
            .status = quotation.status.title};
}

DocumentSummary summaryOfHeldOrder(const OrderOut &order)
{
    DocumentSummary summary = summaryOfOrder(order);
    const QString status = order.approvalStatus.value_or("");
    // Unpaid is handled before the approval statuses, which do not include it: approvalTitle()
    // would leave it untranslated and approvalTone() would call it pending. An order without an
    // approval status shows the NA text.
    summary.status = status == "Unpaid" ? valueOf("unpaid") : orNotAvailable(approvalTitle(status));
    summary.statusTone = status == "Unpaid" ? Tone::Bad : approvalTone(status);
    return summary;
}

DocumentSummary summaryOfHeldInvoice(const InvoiceOut &invoice)
{
    DocumentSummary summary = summaryOf(invoice, invoice.postingDate);
    // Replaces the full date that summaryOf() has set.
    summary.date = DateTimeHelper::formatDate(invoice.postingDate, "yyyy-MM-dd");
    // Without an approval status the title of the payment status stands in, and it passes through
    // approvalTitle() unchanged unless it is one of the approval texts.
    const QString status = invoice.approvalStatus.value_or(invoice.status.title);
    summary.status = approvalTitle(status);
    summary.statusTone = approvalTone(status);
    // approvalTone() answers Pending both for the waiting status and for texts it does not know,
    // and only the first should stay so. An invoice without an approval status whose status title
    // is "Overdue" thus goes from Pending to Notable.
    if (summary.statusTone == Tone::Pending && status != toString(OverdueInvoicesStatus::WaitingForApproval))
        summary.statusTone = Tone::Notable;
    return summary;
}

DocumentSummary summaryOfPaidInvoice(const InvoiceOut &invoice)
{
    DocumentSummary summary = summaryOfInvoice(invoice);
    // Both conditions must hold: not a return itself, and approved, as summaryOf() found from the
    // approval status.
    summary.canReturn = summary.canReturn && summary.isApproved;
    // With no approval status, the payment title and tone from summaryOf() remain.
    if (const QString status = invoice.approvalStatus.value_or(""); !status.isEmpty()) {
        summary.status = approvalTitle(status);
        summary.statusTone = approvalTone(status);
    }
    return summary;
}
