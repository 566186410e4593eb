/*
 * Covers how a customer passes its id down to its parts, how countries are compared and when
 * e-invoicing data come into being. The checks compare whole objects, so a field that is lost or
 * filled unexpectedly fails too. An optional part that is absent is kept distinct from one that is
 * present but empty.
 */
#include "support/base/testing.h"
#include "support/domain/samples.h"

TEST(POSCustomer, HandsItsPartsTheIdThatTheServerGave)
{
    auto typed = sampleCustomer("");
    typed.vatNumber = "300";
    typed.emails = {{POSCustomerEmail{.email = "a@example.com"}}};
    typed.addresses = {{CustomerAddress{.addressId = "ADDR-1", .city = "Riyadh"}}};
    typed.zatcaConfig = CustomerZatcaConfig{.addressId = "ADDR-1"};

    // Buyer ids arrive with a code and a value; the type name is looked up on the way, and an
    // unknown code becomes "Other ID".
    const auto created = typed.withNewId(
        "C-7", std::vector<CustomerZatcaBuyersIds>{{.typeCode = "IQA", .value = "1"}, {.typeCode = "?", .value = "2"}});

    EXPECT_EQ(created.id, "C-7");
    EXPECT_EQ(created.emails->at(0), (POSCustomerEmail{"C-7", "a@example.com"}));
    EXPECT_EQ(created.addresses->at(0),
              (CustomerAddress{.addressId = "ADDR-1", .customerId = "C-7", .city = "Riyadh"}));
    // Phone numbers that were never entered stay unset and do not turn into an empty list.
    EXPECT_FALSE(created.mobileNumbers);
    // The configuration is built anew: it takes the customer's VAT number and does not keep the
    // typed address id.
    EXPECT_EQ(created.zatcaConfig,
              (CustomerZatcaConfig{.customerId = "C-7",
                                   .vatNumber = "300",
                                   .buyerIds = {{"C-7", "IQA", "Iqama", "1"}, {"C-7", "?", "Other ID", "2"}}}));
    // Without buyer ids the result has no configuration, even though the typed customer had one.
    EXPECT_FALSE(typed.withNewId("C-7", std::nullopt).zatcaConfig);
}

TEST(CustomerAddress, NamesItsCountryByTheCodeAlone)
{
    const Country saudiArabia{"Saudi Arabia", "Saudi Arabia", "sa"};
    // Names may be in another language as long as the code matches. The code is case-sensitive, so
    // "SA" differs from "sa".
    const std::pair<Country, bool> cases[] = {
        {{"SA", "السعودية", "sa"}, true}, {{"Saudi Arabia", "Saudi Arabia", "SA"}, false}, {{}, false}};
    for (const auto &[other, isSame] : cases) {
        EXPECT_EQ(saudiArabia == other, isSame) << other.code.toStdString();
        EXPECT_EQ(CustomerAddress{.country = saudiArabia} == CustomerAddress{.country = other}, isSame);
    }
}

TEST(POSCustomer, GetsEInvoicingDataWhenThereIsFirstSomethingToKeep)
{
    const std::vector<CustomerZatcaBuyersIds> buyerIds{{"C-1", "IQA", "Iqama", "1"}};
    // Works on a copy, so each expectation starts from the customer passed in and not from an
    // earlier edit.
    const auto edited = [](POSCustomer customer, const QString &vat, const std::vector<CustomerZatcaBuyersIds> &ids) {
        customer.updateVatNumber(vat);
        customer.updateZatcaBuyerIds(ids);
        return customer;
    };
    const auto plain = sampleCustomer("C-1");

    EXPECT_FALSE(edited(plain, "", {}).zatcaConfig);
    EXPECT_EQ(edited(plain, "300", {}).zatcaConfig, (CustomerZatcaConfig{.customerId = "C-1", .vatNumber = "300"}));
    EXPECT_EQ(edited(plain, "", buyerIds).zatcaConfig.value().buyerIds, buyerIds);
    // Once the configuration exists, clearing both values empties it but does not remove it.
    EXPECT_EQ(edited(edited(plain, "300", buyerIds), "", {}).zatcaConfig,
              (CustomerZatcaConfig{.customerId = "C-1", .vatNumber = ""}));
}
