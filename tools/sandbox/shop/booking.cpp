/*
 * Checks that the goods of a sale can be had, and books sales into stock, payments, debts and the
 * ledger. checkStock() changes nothing, and book() does not call it, so a caller that wants the
 * check runs it first. book() works on its own copy of the sale: moving the stock and settling the
 * payments fill in that copy, which is then saved and summed up in one ledger line.
 */
#include "sandbox/shop/booking.h"

#include "sandbox/shop/pricing.h"

#include <set>

namespace sandbox {
namespace {

void checkBatch(const Batch &batch, double wanted, QDate today)
{
    // A batch can still be sold on its expiry date.
    if (batch.expiry < today)
        throw Refusal{{"The batch " + batch.id + " has expired", "الدفعة " + batch.id + " منتهية الصلاحية"}};
    if (wanted > batch.quantity)
        throw Refusal{{"The batch " + batch.id + " does not hold enough", "كمية الدفعة " + batch.id + " غير كافية"}};
}

// Offline sales name no batch or serial, so the first that will do is taken.
void pickTracking(const Item &item, SaleLine &line, bool isReturn, QDate today)
{
    // Any quantity above zero will do, even one smaller than the line needs.
    const auto batch = std::ranges::find_if(
        item.batches, [&](const Batch &candidate) { return candidate.expiry >= today && candidate.quantity > 0; });
    if (line.batch.empty() && batch != item.batches.end())
        line.batch = batch->id;
    // A sale looks for a serial that is not sold, a return for one that is.
    const auto serial = std::ranges::find(item.serials, isReturn, &Serial::isSold);
    if (line.serial.empty() && serial != item.serials.end())
        line.serial = serial->id;
}

void moveStock(Shop &shop, Sale &sale)
{
    for (SaleLine &line : sale.lines) {
        if (!shop.items[line.item].isStocked)
            continue;
        Item &item = shop.items.change(line.item);
        pickTracking(item, line, sale.isReturn, shop.today());
        // Stock is kept in base units: selling 2 packs of 10 takes away 20, and returning them
        // adds 20.
        item.moveStock(-sale.sign() * line.quantity * item.factorOf(line.unit), line.batch, line.serial);
    }
}

void settle(Shop &shop, Sale &sale, Amounts payments)
{
    // If 80 is due and 100 is paid in cash, the change is 20 and the cash is recorded as 80. An
    // excess that the cash cannot cover stays in the payments.
    const double change = rounded(sumOf(payments) - sale.due());
    if (change > 0 && payments["Cash"] >= change)
        payments["Cash"] = rounded(payments["Cash"] - change);
    // Also removes the empty cash entry that the lookup above may have created.
    std::erase_if(payments, [](const auto &payment) { return payment.second == 0; });
    sale.payments = payments;

    double unsettled = rounded(sale.due() - sumOf(payments));
    if (!sale.returnAgainst.empty()) {
        Sale &invoice = shop.sale(sale.returnAgainst);
        // What a return does not pay out first lowers the debt on its invoice. With 50 unsettled
        // and 30 outstanding, 30 is set off and 20 remains. The lower bound of zero keeps the
        // invoice's debt from growing.
        const double setOff = std::max(0.0, std::min(unsettled, invoice.outstanding));
        invoice.outstanding = rounded(invoice.outstanding - setOff);
        unsettled -= setOff;
    }
    sale.outstanding = rounded(sale.sign() * unsettled);
    if (unsettled != 0 || sale.isReturn)
        shop.customers.change(sale.customer);
}

} // namespace

void checkStock(const Shop &shop, const Sale &sale)
{
    // Running totals across the lines, in base units. With 5 in stock, two lines of 3 each fail at
    // the second, where the total reaches 6.
    std::map<std::string, double> ofItem;
    std::map<std::pair<std::string, std::string>, double> ofBatch;
    std::set<std::string> serials;
    for (const SaleLine &line : sale.lines) {
        const Item &item = shop.items[line.item];
        const double quantity = line.quantity * item.factorOf(line.unit);
        // A serial must be unsold for a sale and sold for a return, and may appear only once in
        // the document. This comes before the skip below, so it covers returns too.
        if (!line.serial.empty()
            && (withId(item.serials, line.serial).isSold != sale.isReturn || !serials.insert(line.serial).second)) {
            throw Refusal{{"The serial number " + line.serial + " is not available",
                           "الرقم التسلسلي " + line.serial + " غير متاح"}};
        }
        if (sale.isReturn || !item.isStocked)
            continue;
        if (!line.batch.empty())
            checkBatch(withId(item.batches, line.batch), ofBatch[{item.id, line.batch}] += quantity, shop.today());
        if ((ofItem[item.id] += quantity) > item.stock) {
            throw Refusal{{"There is not enough " + item.title.english + " in stock",
                           "لا يوجد مخزون كافٍ من " + item.title.arabic},
                          "NegativeStockError"};
        }
    }
}

Sale &book(Shop &shop, Sale sale, Amounts payments, bool wasOffline)
{
    sale.status = Sale::Status::Submitted;
    sale.approval.clear();
    if (sale.kind == Sale::Kind::Order) {
        if (!sale.prepayment.empty())
            sale.prepayment = paymentPaid;
        // The order is saved under its own id. Clearing the id afterwards lets the invoice be
        // saved as a separate document.
        save(shop, sale);
        sale.id.clear();
        sale.kind = Sale::Kind::Invoice;
        sale.created = shop.now();
    }
    // This and settle() must come before save(), as they write the chosen batches and serials, the
    // payments and the outstanding amount into the sale.
    moveStock(shop, sale);
    settle(shop, sale, std::move(payments));
    Sale &invoice = save(shop, std::move(sale));

    Booking booking{.kind = invoice.isReturn ? Booking::Kind::Return : Booking::Kind::Sale,
                    .document = invoice.id,
                    .localId = invoice.localId,
                    .shift = invoice.shift,
                    .customer = invoice.customer,
                    .total = invoice.sign() * invoice.grandTotal,
                    .wasOffline = wasOffline};
    for (const auto &[method, amount] : invoice.payments)
        booking.payments[method] = invoice.sign() * amount;
    shop.ledger.push_back(booking);
    return invoice;
}

} // namespace sandbox
