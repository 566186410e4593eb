/*
 * Builds sample records out of one another, so that they fit together: lines start from
 * sampleItem(), and a sale collects such lines. The shift, the profile and the sale refer to each
 * other by fixed ids such as "SHIFT-1" and "Main POS", so an id that changes in one function has
 * to change in the others.
 */
#include "support/domain/samples.h"

#include "core/lists.h"

namespace {

const TitledItem riyal{"SAR", "SAR"};
const TitledItem products{"Products", "Products"};

} // namespace

// An empty price is passed on, which gives an item without a price list rate.
POSItem sampleItem(const QString &id, std::optional<double> price)
{
    return {.id = id,
            .title = "Title of " + id,
            .itemGroup = products,
            .priceListRate = price,
            .uoms = {{id, "Piece", 1}, {id, "Box", 12}},
            .defaultUOM = "Piece",
            .quantity = 100,
            .isStockItem = true};
}

CartLine sampleLine(const QString &id, double price, double quantity, const std::vector<SalesTax> &taxes)
{
    auto line = CartLine::fromItem(sampleItem(id, price), taxes, riyal, 0);
    line.enteredQuantity = quantity;
    return line;
}

CartLine inBoxes(CartLine line)
{
    line.selectedUOM = "Box";
    // Both rates become the price of a whole box: 10 for a piece gives 120 for a box of 12. The
    // quantity stays, so 1 piece turns into 1 box. The line must know the unit "Box", as those of
    // sampleItem() do.
    line.enteredRate = line.rate = line.rate * line.conversionFactorOf("Box").value();
    return line;
}

// Only the entered rate falls: a rate of 10 with a discount of 2 gives an entered rate of 8, while
// the rate stays 10. For a discounted box call inBoxes() first, as it overwrites the entered rate.
CartLine discounted(CartLine line, double discountValue)
{
    line.enteredDiscountValue = discountValue;
    line.enteredRate = line.rate - discountValue;
    return line;
}

SalesTax includedTax(double rate)
{
    return {.id = "VAT", .title = "Value added tax", .rate = rate, .isIncluded = true};
}

SalesTax excludedTax(double rate)
{
    return {.id = "Levy", .title = "Sales levy", .rate = rate};
}

POSCustomer sampleCustomer(const QString &id)
{
    return {.id = id, .title = "Name of " + id, .customerType = {"Individual", "Individual"}};
}

POSProfileData sampleProfileData()
{
    return {
        .posProfileId = "Main POS",
        .currency = riyal,
        .defaultCustomer = sampleCustomer("Walk-in"),
        .receiptPrintFormat = "<p>Thank you</p>",
        .paymentMethods = {{.id = "Cash", .title = "Cash", .allowInReturns = true}, {.id = "Card", .title = "Card"}},
        .itemGroups = {products},
        .defaultCountryCode = "SA",
        .warehouse = "Store",
        .priceList = "Retail"};
}

POSOpenShift sampleShift()
{
    // The type is given separately because it need not equal the id: "Card" has the type "Bank".
    const auto method = [](const QString &id, const QString &type, double opening) {
        return POSShiftAmount{.id = id,
                              .title = id,
                              .type = type,
                              .openingAmount = Money(opening),
                              .transactionCount = {id},
                              .paymentEntryCount = {id}};
    };
    return {.id = "SHIFT-1",
            .profile = {.id = "Main POS",
                        .title = "Main POS",
                        .currency = riyal,
                        .paymentMethods = {method("Cash", "Cash", 100), method("Card", "Bank", 0)}},
            .timestamp = "2024-03-05T06:00:00.000Z"};
}

POSTransaction sampleSale(const std::vector<CartLine> &lines)
{
    // Rounded once and then used for both the grand total and the single payment, so that the two
    // agree exactly.
    const double total = toPrecision(sumOf(lines, &CartLine::lineTaxedTotal));
    POSTransaction sale{.shiftId = "SHIFT-1",
                        .userId = "cashier@example.com",
                        .deviceId = "DEVICE-1",
                        .timestamp = QDateTime({2024, 3, 5}, {9, 30}, Qt::UTC),
                        .currency = riyal,
                        .grandTotal = total,
                        .customer = sampleCustomer("Walk-in").toTitledItem(),
                        .payments = {{{"Cash", "Cash"}, total}},
                        .items = mapL(lines, POSTransactionItem::fromTableItem)};
    // Lines are numbered from 0 in the order of the cart.
    for (int lineNumber = 0; auto &item : sale.items)
        item.lineNumber = lineNumber++;
    return sale;
}
