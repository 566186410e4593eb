/*
 * Books sales that a till has already made and now reports in a batch. saleOf() turns each
 * transaction into a Sale, with the rates and discounts that the till charged, and
 * syncTransactions() pairs it with its payments. Booking starts once the whole batch has been
 * built, and follows the order of the request. The handler reads required keys directly, relying
 * on the shape declared in syncOperations(); the optional keys it uses are read with a default or
 * after a test.
 */
#include "sandbox/operations/sale_records.h"

#include "sandbox/shop/booking.h"
#include "sandbox/shop/pricing.h"

namespace sandbox {
namespace {

// The goods have left the shop, so neither stock nor limits can stop the sale now.
Sale saleOf(Shop &shop, const Json &transaction)
{
    checkCurrency(shop, transaction["currency"]);
    // The trailing Z is read as UTC and then turned into the machine's own zone. At UTC+3,
    // 2026-03-31T22:30:00.000Z becomes 01:30 on 1 April, so even the date can change.
    const QDateTime made =
        QDateTime::fromString(QString::fromStdString(transaction["timestamp"]), Qt::ISODate).toLocalTime();
    // The shift is looked up with the time of the sale as well as the id sent, so the timestamp
    // has to be parsed first.
    Sale sale = startSale(shop, Sale::Kind::Invoice, shop.shiftOfOfflineSale(transaction["open_shift"], made));
    sale.localId = textOf(transaction["local_id"]);
    sale.isReturn = transaction["is_return"];
    sale.salesPerson = salesPersonOf(shop, transaction["sales_persons"]);
    sale.notes = transaction.value("notes", "");
    // The sale keeps the moment it was made at the till, not the moment of the sync.
    sale.created = made;
    // Only a valid date replaces the due date; otherwise it stays as startSale() left it.
    if (const QDate dueDate = dateOf(transaction.value("due_date", "")); dueDate.isValid())
        sale.dueDate = dueDate;
    // The id stored is that of the sale found in the shop, not the text of the request.
    if (transaction.contains("returned_invoice"))
        sale.returnAgainst = shop.sale(transaction["returned_invoice"]).id;

    Cart cart{.customer = transaction["customer"],
              .discountPercent = transaction["grand_total_discount_percentage"],
              .discountValue = transaction["grand_total_discount_value"]};
    // Rate and discount are the till's, even if the shop's price has changed since. Only the unit
    // comes from the shop's item, because the request carries none.
    for (const Json &line : transaction["items"]) {
        cart.lines.push_back({.item = line["id"],
                              .unit = shop.items[textOf(line["id"])].unit,
                              .quantity = line["quantity"],
                              .listRate = line["rate"],
                              .discount = line["total_applied_discount_value"]});
    }
    priceAsSold(shop, sale, cart);
    return sale;
}

Json syncTransactions(const Call &call)
{
    // All are checked before the first is booked: a batch succeeds or fails as a whole.
    std::vector<std::pair<Sale, Amounts>> batch;
    // An exception from any transaction leaves this loop before the first book() call. Booking
    // inside the loop would leave the earlier sales booked when a later one fails.
    for (const Json &transaction : call.body["transactions"])
        batch.emplace_back(saleOf(call.shop, transaction),
                           amountsOf(call.shop, transaction["payments"], "paid_amount"));
    for (const auto &[sale, payments] : batch)
        book(call.shop, sale, payments, true);
    // Reached only when nothing threw, so this equals the number of transactions sent; an empty
    // list gives 0.
    return {{"received", batch.size()}};
}

} // namespace

Operations syncOperations()
{
    using namespace shapes;
    // Whole amounts still need their decimals: line_number has to be 3, but quantity has to be
    // 3.0.
    const Shape line = object({{"id", text},
                               {"line_number", integer},
                               {"quantity", real},
                               {"rate", real},
                               {"total_applied_discount_value", real}});
    // A key marked orAbsent may be left out but not sent as null, since orAbsent() does not set
    // mayBeNull.
    const Shape transaction = object({{"is_return", boolean},
                                      {"local_id", text},
                                      {"open_shift", text},
                                      {"user", text},
                                      {"device_id", text},
                                      {"returned_invoice", orAbsent(text)},
                                      {"timestamp", timestamp},
                                      {"change_amount", real},
                                      {"currency", text},
                                      {"customer", text},
                                      {"payments", listOf(object({{"payment_method", text}, {"paid_amount", real}}))},
                                      {"items", listOf(line)},
                                      {"grand_total_discount_percentage", real},
                                      {"grand_total_discount_value", real},
                                      {"bypass_grand_total_discount_validations", orAbsent(boolean)},
                                      {"notes", orAbsent(text)},
                                      {"needs_review", orAbsent(boolean)},
                                      {"sales_persons", listOf(object({{"id", text}, {"allocated_percentage", real}}))},
                                      {"due_date", orAbsent(text)}});
    return {{.name = "sync_transactions",
             .verb = Verb::Post,
             .version = 2,
             .body = {{"await_validation", boolean}, {"transactions", listOf(transaction)}},
             .data = syncTransactions}};
}

} // namespace sandbox
