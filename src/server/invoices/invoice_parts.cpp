/*
 * Ties the small records shared by several requests and answers to their JSON keys, so that a key
 * changed here changes in every document that contains the record.
 */
#include "server/invoices/invoice_parts.h"

#include "server/wire.h"

void wireFields(Wire &wire, InvoicePayment &payment)
{
    wire.field("payment_method", payment.paymentMethod);
    wire.field("paid_amount", payment.paidAmount);
}

void wireFields(Wire &wire, SalesPersonIn &person)
{
    wire.field("id", person.id);
    wire.field("allocated_percentage", person.allocatedPercentage);
}

void wireFields(Wire &wire, DraftInvoiceTaxOut &tax)
{
    wire.field("id", tax.id);
    wire.field("amount", tax.amount);
}

void wireFields(Wire &wire, ApprovalOut &approval)
{
    wire.field("requires_approval", approval.requiresApproval);
    wire.field("warning_message", approval.warningMessage);
}
