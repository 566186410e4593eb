/*
 * Converts downloaded records to domain objects and compares the complete results. Nested parts
 * receive the id of the record that contains them, since on download they do not carry it. Fields
 * absent from a record are part of the expectation as well, so a changed default shows up here.
 */
#include "domain/master_data/customer_out.h"
#include "domain/master_data/item_out.h"
#include "domain/master_data/template_out.h"
#include "support/base/testing.h"

namespace {

TEST(DownloadedRecords, AnItemOwnsItsPartsAndTakesEachCodingSeparately)
{
    // Just the warehouse coding is filled in, so a value that slipped into another coding group
    // would break the comparison below.
    const ItemOut record{.id = "A",
                         .taxes = {{"VAT", 15}},
                         .hasSerialNumber = true,
                         .uoms = {{"Box", 12}},
                         .coding = CodingOut{.warehouse = ItemSpecificCategoryOut{"Fast", "High", 20}}};

    // The tax and the unit gain the item's id "A". A price that was not sent becomes 0 and not a
    // missing price, the batches become an empty list and not an unset one, and the item counts as
    // a stock item by default. The maximum quantity of 0 means no limit to the item's quantity
    // check.
    EXPECT_EQ(record.toDomainModel(), (POSItem{.id = "A",
                                               .priceListRate = 0,
                                               .taxes = {{"VAT", 15, "A"}},
                                               .uoms = {{"A", "Box", 12}},
                                               .batches = std::vector<POSBatch>(),
                                               .maxAllowedQtyPerTransaction = 0,
                                               .isSerialRequired = true,
                                               .warehousePartsMovementCode = "Fast",
                                               .warehouseGrossProfitCode = "High",
                                               .warehouseCostMarkupPercentage = 20,
                                               .isStockItem = true}));
}

TEST(DownloadedRecords, ACustomerOwnsItsPartsAndAnUntitledAddressGoesByItsId)
{
    const CustomerOut record{.id = "C",
                             .customerAddresses = {{.addressId = "A-1", .country = "Egypt", .countryCode = "eg"}},
                             .customerEmails = {"c@example.com"},
                             .totalUnpaid = 40,
                             .zatcaConfig = CustomerZatcaConfigOut{.vat = "300", .buyerIds = {{"NAT", "Id", "1"}}}};
    // The record has no address title, so the address id takes its place and the address can still
    // be told apart in a list.
    const CustomerAddress address{
        .addressId = "A-1", .customerId = "C", .country = {"Egypt", "Egypt", ""}, .addressTitle = "A-1"};

    // Phone numbers that were not sent become an empty list here, whereas the e-mail address, the
    // address and the buyer id each gain the customer's id "C". The unpaid total of 40 ends up in
    // the offline amount.
    EXPECT_EQ(record.toDomainModel(),
              (POSCustomer{.id = "C",
                           .totalUnpaidAmountOffline = 40,
                           .mobileNumbers = std::vector<POSCustomerPhone>(),
                           .emails = {{{"C", "c@example.com"}}},
                           .addresses = std::vector{address},
                           .zatcaConfig = CustomerZatcaConfig{"C", {}, "300", {{"C", "NAT", "Id", "1"}}}}));
}

TEST(DownloadedRecords, ADisabledTemplateStaysDisabled)
{
    // A flag lost in the conversion would fall back to its default and bring the template back
    // into use.
    EXPECT_TRUE(TemplateOut{.disabled = true}.toDomainModel().disabled);
}

} // namespace
