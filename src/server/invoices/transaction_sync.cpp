/*
 * Turns a stored transaction into the upload for the server and ties that upload to its JSON keys.
 * fromDomainModel() copies the header figures, then converts each line with the factor of its
 * unit, because an uploaded line cannot name the unit it was sold in. A line's quantity and its
 * per-unit money are converted in opposite directions, which keeps the line's total the same.
 */
#include "server/invoices/transaction_sync.h"

#include "core/lists.h"
#include "core/money.h"
#include "domain/items/item_parts.h"
#include "domain/transactions/pos_transaction.h"
#include "server/wire.h"

namespace {

// Matches on both the item's code and the unit, since the same unit can hold a different number of
// pieces for another item.
double conversionFactorOf(const POSTransactionItem &line, const std::vector<ItemUnitOfMeasurement> &units)
{
    const auto *unit = firstWhere(units, [&line](const ItemUnitOfMeasurement &each) {
        return each.itemCode == line.id && each.unitOfMeasurement == line.selectedUOM;
    });
    // A unit that is not found, or whose factor is zero or negative, counts as 1. This also keeps
    // the divisions in uploadedLine() from dividing by zero.
    return unit && unit->conversionFactor > 0 ? unit->conversionFactor : 1;
}

// `position` counts from 0 and stands in when the line has no number of at least 1. A line
// numbered 3 goes up as 4; one numbered 0 at position 2 goes up as 3.
POSSyncItemInputModel uploadedLine(const POSTransactionItem &line, int position, double factor)
{
    // The server counts these lines from 1.
    POSSyncItemInputModel upload{.id = line.id,
                                 .lineNumber = (line.lineNumber >= 1 ? line.lineNumber : position) + 1,
                                 .quantity = line.quantity,
                                 .rate = line.priceListRate,
                                 .totalAppliedDiscountValue = line.discountValue};
    // An exact comparison is enough, as the fallback factor is exactly 1. Such a line keeps the
    // figures set above, unrounded. Otherwise, two boxes of 12 at 108 after a discount of 12
    // become 24 pieces at (108 + 12) / 12 = 10, with a discount of 1 each: 24 × 9 = 216, the same
    // as 2 × 108.
    if (factor != 1) {
        upload.quantity = withoutNoise(line.quantity * factor);
        // The price-list rate is a piece's on a line that the cashier made, but a box's once the server has priced
        // the line. The entered figures are a box's on both.
        upload.rate = withoutNoise((line.untaxedPrice + line.discountValue) / factor);
        // Divided like the rate, as it too is for one unit; left at a box's figure, it would be
        // taken off every piece.
        upload.totalAppliedDiscountValue = withoutNoise(line.discountValue / factor);
    }
    return upload;
}

} // namespace

SyncTransactionsIn SyncTransactionsIn::fromDomainModel(const POSTransaction &transaction,
                                                       const std::vector<ItemUnitOfMeasurement> &units)
{
    // value() is what throws when the transaction has no id yet, before anything is built from its
    // lines.
    SyncTransactionsIn upload{.isReturn = transaction.isReturn(),
                              .localId = transaction.transactionId.value(),
                              .openShift = transaction.shiftId,
                              .user = transaction.userId,
                              .deviceId = transaction.deviceId,
                              .returnedInvoice = transaction.returnedInvoiceId,
                              .timestamp = transaction.timestamp,
                              .changeAmount = transaction.changeAmount,
                              .currency = transaction.currency.id,
                              .customer = transaction.customer.id,
                              .grandTotalDiscountPercentage = transaction.grandTotalDiscountPercentage,
                              .grandTotalDiscountValue = transaction.grandTotalDiscountValue,
                              .bypassGrandTotalDiscountValidations = transaction.bypassGrandTotalDiscountValidations,
                              .notes = transaction.notes,
                              .needsReview = transaction.needsReview,
                              .dueDate = transaction.dueDate};
    for (const POSPayment &payment : transaction.payments)
        upload.payments.push_back({.paymentMethod = payment.paymentMethod.id, .paidAmount = payment.paidAmount});
    // The position advances for every line, numbered or not, so it remains the line's place in the
    // transaction.
    for (int position = 0; const POSTransactionItem &line : transaction.items)
        upload.items.push_back(uploadedLine(line, position++, conversionFactorOf(line, units)));
    // Without a sales person the list stays empty. With one, only the id is set and the share
    // keeps its default of 100.
    if (transaction.salesPerson)
        upload.salesPersons.push_back({.id = transaction.salesPerson->id});
    return upload;
}

static void wireFields(Wire &wire, POSSyncItemInputModel &line)
{
    wire.field("id", line.id);
    wire.field("line_number", line.lineNumber);
    wire.field("quantity", line.quantity);
    wire.field("rate", line.rate);
    wire.field("total_applied_discount_value", line.totalAppliedDiscountValue);
}

// The members that may be absent go through omittable(), the rest through field(). A new optional
// member belongs with the former to be treated alike.
void wireFields(Wire &wire, SyncTransactionsIn &transaction)
{
    wire.field("is_return", transaction.isReturn);
    wire.field("local_id", transaction.localId);
    wire.field("open_shift", transaction.openShift);
    wire.field("user", transaction.user);
    wire.field("device_id", transaction.deviceId);
    wire.omittable("returned_invoice", transaction.returnedInvoice);
    wire.field("timestamp", transaction.timestamp);
    wire.field("change_amount", transaction.changeAmount);
    wire.field("currency", transaction.currency);
    wire.field("customer", transaction.customer);
    wire.field("payments", transaction.payments);
    wire.field("items", transaction.items);
    wire.field("grand_total_discount_percentage", transaction.grandTotalDiscountPercentage);
    wire.field("grand_total_discount_value", transaction.grandTotalDiscountValue);
    wire.omittable("bypass_grand_total_discount_validations", transaction.bypassGrandTotalDiscountValidations);
    wire.omittable("notes", transaction.notes);
    wire.omittable("needs_review", transaction.needsReview);
    wire.field("sales_persons", transaction.salesPersons);
    wire.omittable("due_date", transaction.dueDate);
}
