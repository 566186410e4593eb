/*
 * Maps the payment entry form, its submission and its receipt to JSON keys. The form's answer
 * supplies the currency, modes of payment, projects and cost centers; a submission names the
 * chosen ones and splits the amount over sales invoices.
 */
#include "server/payment_entries/payment_entry_messages.h"

#include "server/wire.h"

static void wireFields(Wire &wire, POSModeOfPayment &mode)
{
    wire.field("id", mode.id);
    wire.field("title", mode.title);
    wire.dropped<bool>("allow_in_returns");
    wire.dropped<QString>("type");
    wire.field("needs_reference", mode.needsReference);
}

void wireFields(Wire &wire, POSPaymentEntryMasterData &data)
{
    wire.field("currency", data.currency);
    wire.field("modes_of_payment", data.modesOfPayment);
    wire.field("projects", data.projects);
    wire.field("cost_centers", data.costCenters);
}

static void wireFields(Wire &wire, InvoiceAllocationIn &allocation)
{
    wire.field("id", allocation.id);
    wire.field("allocated_amount", allocation.allocatedAmount);
}

void wireFields(Wire &wire, SubmitPaymentEntryIn &entry)
{
    wire.field("pos_profile", entry.posProfile);
    wire.field("mode_of_payment", entry.modeOfPayment);
    wire.field("customer", entry.customer);
    wire.constant("mode", toString(entry.mode));
    // Fixed text with no member. The receipt is read from a key ending in `print_format_desktop`,
    // so changing one calls for a look at the other.
    wire.constant("print_format_type", "desktop");
    wire.field("total_amount", entry.totalAmount);
    wire.field("reference_number", entry.referenceNumber);
    // A time of 14:07:09 and 50 ms ends the text as T14:07:09.050, with no offset; the quotes keep
    // the T literal. An invalid QDateTime turns into an empty text.
    wire.constant("reference_date", entry.referenceDate.toString("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    wire.field("project", entry.project);
    wire.field("cost_center", entry.costCenter);
    wire.field("open_shift", entry.openShift);
    wire.field("sales_invoices", entry.salesInvoices);
}

void wireFields(Wire &wire, POSPaymentEntryReceipt &receipt)
{
    wire.field("payment_entry_id", receipt.paymentEntryId);
    wire.field("receipt", receipt.receipt);
    wire.field("payment_entry_print_format_desktop", receipt.paymentEntryPrintFormatDesktop);
}
