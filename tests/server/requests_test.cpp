/*
 * Checks the JSON that is built from domain objects for uploads, draft invoices and customer
 * changes, without any server. Most cases concern units: a line sold in boxes is billed in pieces,
 * so quantity, rate and discount are converted together and must still come to the amount charged.
 */
#include "core/lists.h"
#include "server/customers/customer_changes.h"
#include "server/invoices/draft_invoice.h"
#include "server/invoices/transaction_sync.h"
#include "server/wire.h"
#include "support/base/testing.h"
#include "support/domain/samples.h"

namespace {

SyncTransactionsIn uploadOf(const std::vector<CartLine> &lines)
{
    POSTransaction sale = sampleSale(lines);
    sale.transactionId = "POS-1";
    // The same unit of another item must not be mistaken for the line's.
    return SyncTransactionsIn::fromDomainModel(sale,
                                               {{"OTHER", "Box", 50}, {"ITEM-1", "Piece", 1}, {"ITEM-1", "Box", 12}});
}

TEST(Upload, BillsEveryLineInItsDefaultUnitForWhatWasCharged)
{
    // The price of 120 is for a box of 12 pieces. Two boxes with 6 off each are sent as 24 pieces
    // at 10 with 0.5 off.
    CartLine pricedByTheServer = sampleLine("ITEM-1", 120, 2);
    pricedByTheServer.selectedUOM = "Box";
    // The item's units include no "Strip", so quantity and rate are sent as they stand.
    CartLine unknownUnit = sampleLine("ITEM-1", 30, 2);
    unknownUnit.selectedUOM = "Strip";

    const struct
    {
        const char *what;
        CartLine line;
        std::array<double, 3> quantityRateDiscount;
    } cases[] = {
        {"pieces", discounted(sampleLine("ITEM-1", 10, 2), 1), {2, 10, 1}},
        {"boxes", discounted(inBoxes(sampleLine("ITEM-1", 10, 2)), 12), {24, 10, 1}},
        {"boxes at a price that is no binary fraction", inBoxes(sampleLine("ITEM-1", 0.35, 0.1)), {1.2, 0.35, 0}},
        {"boxes whose list price is a box's", discounted(pricedByTheServer, 6), {24, 10, 0.5}},
        {"a unit that the item has lost", unknownUnit, {2, 30, 0}},
    };
    for (const auto &[what, line, expected] : cases) {
        const POSSyncItemInputModel sent = uploadOf({line}).items.at(0);
        // The comparison is exact. In doubles 0.1 * 12 is 1.2000000000000002, so a bare product
        // would fail the case that expects 1.2.
        EXPECT_EQ((std::array{sent.quantity, sent.rate, sent.totalAppliedDiscountValue}), expected) << what;
    }

    // A discount of 10 on a box is 0.8333... on a piece, which no decimal holds exactly. Any
    // rounding of it is multiplied by 10800 pieces, and the sum must still be 900 times 110 as
    // Money.
    const POSSyncItemInputModel uneven = uploadOf({discounted(inBoxes(sampleLine("ITEM-1", 10, 900)), 10)}).items.at(0);
    EXPECT_EQ(Money(uneven.quantity * (uneven.rate - uneven.totalAppliedDiscountValue)), Money(900 * 110));
}

TEST(Upload, NumbersLinesFromOneAndFallsBackOnTheirPosition)
{
    POSTransaction sale{.transactionId = "POS-1"};
    sale.items = {{.lineNumber = 0}, {.lineNumber = 0}, {.lineNumber = 2}, {.lineNumber = 7}};

    const auto upload = SyncTransactionsIn::fromDomainModel(sale, {});

    EXPECT_EQ(mapL(upload.items, &POSSyncItemInputModel::lineNumber), (std::vector{1, 2, 3, 8}));
}

TEST(Upload, LeavesOutWhatASaleLacks)
{
    const Json sent = toJson(uploadOf({sampleLine()}));

    EXPECT_EQ(sent.size(), 14U) << sent;
    // An empty list of sales persons is still sent, not left out.
    EXPECT_EQ(sent["sales_persons"], Json::array());
}

TEST(DraftInvoice, NamesAReturnedInvoiceOnlyInAReturn)
{
    // The id alone is not enough: unless isReturn is set, null is sent in its place.
    EXPECT_EQ(toJson(ValidateTransactionIn{.returnedInvoiceId = "INV-1"})["returned_invoice_id"], nullptr);
    EXPECT_EQ(toJson(ValidateTransactionIn{.returnedInvoiceId = "INV-1", .isReturn = true})["returned_invoice_id"],
              "INV-1");
}

TEST(CustomerChanges, SendTheTypedVatNumberThenTheStoredOneThenNone)
{
    POSCustomer customer{.id = "C-1"};
    // Captures the customer by reference, so each call encodes the changes made since the last
    // one.
    const auto sent = [&customer] { return encodeJson(toJson(UpdateCustomerIn::fromDomainModel(customer))); };

    EXPECT_EQ(sent(), R"({"customer_id":"C-1","vat":"","zatca_buyer_ids":null})");
    customer.zatcaConfig = CustomerZatcaConfig{.vatNumber = "311"};
    EXPECT_EQ(sent(), R"({"customer_id":"C-1","vat":"311","zatca_buyer_ids":[]})");
    customer.vatNumber = "322";
    EXPECT_EQ(sent(), R"({"customer_id":"C-1","vat":"322","zatca_buyer_ids":[]})");
}

} // namespace
