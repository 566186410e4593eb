/*
 * Maps the messages that submit, stop and prepay a sales order to JSON keys. SubmitOrderOut gets
 * its `pdfs` through the static overload for PdfPrintResult, which is used only in this file.
 */
#include "server/orders/order_changes.h"

#include "server/wire.h"

void wireFields(Wire &wire, SubmitOrderIn &order)
{
    wire.field("sales_order", order.salesOrder);
    wire.field("shift", order.shift);
    wire.field("pos_profile", order.posProfile);
    wire.field("request_prepayment", order.requestPrepayment);
    wire.field("request_approval", order.requestApproval);
}

static void wireFields(Wire &wire, PdfPrintResult &pdfs)
{
    wire.field("order_pdf", pdfs.orderPdf);
    wire.field("invoice_pdf", pdfs.invoicePdf);
    wire.field("delivery_note_pdf", pdfs.deliveryNotePdf);
    wire.dropped<std::optional<QUrl>>("pick_slip_pdf");
}

void wireFields(Wire &wire, SubmitOrderOut &order)
{
    wire.field("sales_order", order.salesOrder);
    wire.field("pdfs", order.pdfs);
    wire.field("approval", order.approval);
}

void wireFields(Wire &wire, StopOrderIn &order)
{
    wire.field("shift", order.shift);
    // The member is just `id`, but the server's key is `sales_order`, as in the other messages
    // here.
    wire.field("sales_order", order.id);
}

void wireFields(Wire &wire, PayPrepaymentIn &payment)
{
    wire.field("sales_order", payment.salesOrder);
    // Profile and shift are keyed `pos_profile_id` and `open_shift_id` here, against `pos_profile`
    // and `shift` in a submission, so the two cannot share these lines.
    wire.field("pos_profile_id", payment.posProfileId);
    wire.field("open_shift_id", payment.openShiftId);
    wire.field("amount", payment.amount);
    wire.field("mode_of_payment", payment.modeOfPayment);
    wire.field("remarks", payment.remarks);
}
