/*
 * Turns one JSON document into an invoice, an order and a quotation and checks the cart lines that
 * result. Each conversion matches the document's items with local items by id and applies the
 * local taxes. Since the three share their keys, expectTheDocumentsLines() holds what must be the
 * same for all, and the tests add what differs, such as which amount is owed. The last test leaves
 * out a local item and expects an error.
 */
#include "server/invoices/invoice_details.h"
#include "server/orders/order_details.h"
#include "server/quotations/quotation_details.h"
#include "server/quotations/quotation_transaction.h"
#include "server/wire.h"
#include "support/base/testing.h"
#include "support/domain/samples.h"

namespace {

// Has the keys of an invoice, an order and a quotation alike: two boxes, and a piece that an offer split off.
Json documentJson()
{
    // Some values are chosen to show up if they are read wrongly: a tax of 99 percent that must
    // lose to the local taxes, and an offer count of 2.9 that must become 2.
    Json document = Json::parse(R"({
        "id": "DOC-1", "has_offer": true, "allow_partial_return": true, "grand_total": 248.4, "outstanding_amount": 48.4,
        "additional_discount_percentage": 5, "discount_amount": 12, "currency": {"id": "USD", "title": "Dollar"},
        "customer": {"id": "C-1", "title": "Huda", "disabled": false, "customer_addresses": [], "phone": "+966500000001",
                     "customer_type": {"id": "Individual", "title": "Person"}, "total_unpaid": 250, "credit_limit": 1000},
        "sales_persons": [{"id": "SP-1", "title": "Omar"}], "applied_offers_count": 2.9, "refund_limit": 200,
        "payments": [{"payment_method": "Cash", "paid_amount": 200}], "transaction_date": "2025-03-05",
        "prepayment_details": {"total_advance_paid": 200, "prepayment_request": {"id": "PR-1", "status": "Paid", "amount": 200}},
        "is_credit_facility": true,
        "items": [{"id": "A1", "title": "As sold", "line_id": "L1", "item_id": "ROW-1", "quantity": 2, "uom": "Box",
                   "rate": 99, "price_list_rate": 110, "discount_amount": 11, "tax_percent": 99, "batch_number": "B7",
                   "taxes": [{"id": "Old", "title": "Old", "tax_percent": 99, "tax_included": false}],
                   "invoice_offer_id": [], "is_given_item": false, "allow_partial_return": false,
                   "picking_location": {"id": "S1", "title": "Shelf 1"}}]})");
    // Copies the first item and overrides four keys, so both lines share item, price and ROW-1,
    // while this one alone has a returned_line_id.
    Json split = document["items"][0];
    split.update({{"line_id", "L2"},
                  {"returned_line_id", "L0"},
                  {"discounted_quantity_from", "ROW-1"},
                  {"invoice_offer_id", {"O1"}}});
    document["items"].push_back(split);
    return document;
}

const std::vector<SalesTax> taxes{excludedTax(15)};

std::vector<POSItem> localItems()
{
    // Two entries share the id A1 and the first must be the one used: its quantity of 7 is checked
    // later. Its limit of 1 per transaction must not reach lines that already hold 2.
    std::vector items{sampleItem("B2"), sampleItem("A1"), sampleItem("A1")};
    items[1].quantity = 7;
    items[1].maxAllowedQtyPerTransaction = 1;
    return items;
}

void expectTheDocumentsLines(const std::vector<CartLine> &lines)
{
    ASSERT_EQ(lines.size(), 2U);
    const CartLine &boxes = lines[0];
    EXPECT_EQ(std::tie(boxes.title, boxes.selectedUOM, boxes.defaultUOM, boxes.currency.id),
              std::tuple("As sold", "Box", "Piece", "USD"));
    // The document's rate of 99 is 110 less the discount of 11. The line keeps 110 as its own rate
    // and 99 as the entered one.
    EXPECT_EQ(std::tie(boxes.priceListRate, boxes.rate, boxes.originPrice), std::tuple(110.0, 110.0, 110.0));
    EXPECT_EQ(std::tie(boxes.enteredQuantity, boxes.enteredRate, boxes.enteredDiscountValue),
              std::tuple(2.0, 99.0, 11.0));
    // 2 x 99 = 198, and 15 percent on top gives 227.7.
    EXPECT_EQ(Money(boxes.lineTaxedTotal()), Money(227.7));
    EXPECT_EQ(boxes.quantity, 7);
    // Without a returned_line_id the line points back at its own line_id. The split line has one,
    // L0, and keeps it in an invoice.
    EXPECT_EQ(std::tie(boxes.returnedLineId, boxes.itemId), std::tuple("L1", "ROW-1"));
    EXPECT_TRUE(boxes.uoms.empty());
    EXPECT_FALSE(boxes.maxAllowedQtyPerTransaction);
    EXPECT_FALSE(boxes.isOfferLine);

    EXPECT_EQ(lines[1].lineNumber, 1);
    EXPECT_TRUE(lines[1].isOfferLine);
    EXPECT_EQ(lines[1].invoiceOfferId, QStringList{"O1"});
}

TEST(Documents, AnInvoiceBecomesLinesThatPointBackAtIt)
{
    const auto invoice = fromJson<InvoiceDetailsOut>(documentJson()).toReturnInvoice(localItems(), taxes).value();

    expectTheDocumentsLines(invoice.items);
    EXPECT_EQ(std::tie(invoice.items[0].fetchedQuantity, invoice.items[0].batchCode), std::tuple(2.0, "B7"));
    EXPECT_EQ(invoice.items[0].pickingLocation, (TitledItem{"S1", "Shelf 1"}));
    EXPECT_FALSE(invoice.items[0].allowPartialReturn);
    EXPECT_EQ(invoice.items[1].returnedLineId, "L0");
    // The amount is the outstanding 48.4 and not the grand total of 248.4.
    EXPECT_EQ(std::tie(invoice.amount, invoice.additionalDiscountPercentage, invoice.refundLimit),
              std::tuple(48.4, 5.0, 200.0));
    EXPECT_EQ(invoice.payments, (std::vector<InvoicePayment>{{"Cash", 200}}));
    EXPECT_TRUE(invoice.allowPartialReturn);
    // The credit limit of 1000 less the 250 unpaid.
    EXPECT_EQ(invoice.customer.availableCredit(), 750);
}

TEST(Documents, AnOrderKeepsWhatIsPaidAndOwed)
{
    const auto order = fromJson<OrderDetailsOut>(documentJson()).toOrder(localItems(), taxes).value();

    expectTheDocumentsLines(order.cartLines);
    EXPECT_EQ(order.cartLines[0].pickingLocation, (TitledItem{"S1", "Shelf 1"}));
    EXPECT_EQ(std::tie(order.grandTotal, order.outstandingAmount, order.appliedOffersCount),
              std::tuple(248.4, 48.4, 2));
    EXPECT_EQ(order.prepaymentDetails.prepaymentRequest.value().status, "Paid");
    EXPECT_TRUE(order.isCreditFacility);
}

TEST(Documents, AQuotationIsOwedInFull)
{
    const auto quotation = fromJson<QuotationDetailsOut>(documentJson()).toReturnInvoice(localItems(), taxes).value();

    expectTheDocumentsLines(quotation.items);
    EXPECT_EQ(quotation.items[0].fetchedQuantity, 2);
    // From the same document a quotation takes the grand total and ignores the outstanding 48.4.
    // It also drops the permission to return in part.
    EXPECT_EQ(quotation.amount, 248.4);
    EXPECT_EQ(quotation.customer.phone, "+966500000001");
    EXPECT_FALSE(quotation.allowPartialReturn);
}

TEST(Documents, APricedQuotationLineKeepsItsItemsUnits)
{
    // Carries no units of its own, so the factor of 12 for a Box below has to come from the local
    // item.
    const QuotationTransactionOut priced{.items = {{.itemCode = "A1",
                                                    .quantity = 2,
                                                    .unitOfMeasurement = "Box",
                                                    .priceListRate = 110,
                                                    .rate = 99,
                                                    .discountAmount = 11,
                                                    .isGivenItem = true}}};

    const CartLine line = priced.toQuotation(localItems(), taxes).value().at(0);

    EXPECT_EQ(std::tie(line.enteredQuantity, line.rate, line.enteredRate, line.enteredDiscountValue),
              std::tuple(2.0, 110.0, 99.0, 11.0));
    EXPECT_EQ(line.conversionFactorOf(line.selectedUOM), 12);
    EXPECT_TRUE(line.isOfferLine);
}

TEST(Documents, ALineWithoutItsLocalItemFailsTheWholeDocument)
{
    // Leaves out A1, so neither line can be built. The conversion has to give an error and not a
    // shortened list.
    const std::vector others{sampleItem("B2")};
    const QString notFound = "ItemA1 not found";

    EXPECT_EQ(fromJson<InvoiceDetailsOut>(documentJson()).toReturnInvoice(others, taxes).error(), notFound);
    EXPECT_EQ(fromJson<OrderDetailsOut>(documentJson()).toOrder(others, taxes).error(), notFound);
    EXPECT_EQ(fromJson<QuotationDetailsOut>(documentJson()).toReturnInvoice(others, taxes).error(), notFound);
}

} // namespace
