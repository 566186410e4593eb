/*
 * Checks what the customer repository stores, finds, merges and deletes, against a database made
 * for each test. The fixture saves the lookups and one customer with nearly all details filled in,
 * C-1, and the tests change or add to that. Most compare what is read back through the repository,
 * and a few read the tables directly where the repository would hide the difference. The saving
 * calls pass through resultOf, which waits for them and passes on their errors, so the steps of a
 * test take effect in order.
 */
#include "core/lists.h"
#include "support/domain/samples.h"
#include "support/storage/test_database.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const TitledItem company{"company", "A company"};
const TitledItem wholesale{"wholesale", "Wholesale buyers"};
const TitledItem north{"north", "The north"};
const Country saudiArabia{"Saudi Arabia", "السعودية", "sa"};

// Used both as input and as the expected result, so a test that wants a variation changes its own
// copy. The group, type, territory and country are the constants that the fixture saves as
// lookups; without those, the customer would not come back equal.
POSCustomer fullCustomer()
{
    return {
        .id = "C-1",
        .title = "Noor Trading",
        .totalUnpaidAmountOffline = 150.25,
        .creditLimit = 1000,
        .profilePicturePath = "/files/noor.png",
        .phone = "+966501",
        .nationalId = "0123",
        .email = "main@noor.example",
        .customerGroup = wholesale,
        .customerType = company,
        .territory = north,
        .notes = "Pays on Sundays",
        .mobileNumbers = {{{"+966503"}, {"+966502"}}},
        .emails = {{{"C-1", "orders@noor.example"}}},
        .addresses = {{{"A-1", "C-1", saudiArabia, "Riyadh", "Olaya", "Billing", "Office", "Line 1", "Line 2", "12",
                        "11564"}}},
        .cardNumber = "CARD-9",
        .zatcaConfig = CustomerZatcaConfig{"C-1", "A-1", "300055", {{"C-1", "CRN", "Commercial", "101077"}}},
    };
}

struct Customers : testing::Test, TestDatabase
{
    Customers()
    {
        resultOf(controller.getLookupsRepository().saveLookups({.territories = {north},
                                                                .customerTypes = {company},
                                                                .customerGroups = {wholesale},
                                                                .countries = {saudiArabia}}));
        resultOf(customers.saveCustomer(fullCustomer()));
    }

    // Throws when there is no such customer, so a missing one fails the test instead of being
    // compared.
    POSCustomer stored(const QString &id = "C-1") { return resultOf(customers.getCustomerById(id)).value(); }

    QStringList found(const CustomerSearch &search)
    {
        return mapTexts(resultOf(customers.loadCustomerPage(search)), &POSCustomer::id);
    }

    // Initialised before the body of the constructor runs, which already saves through it.
    const POSCustomerRepository customers = controller.getCustomerRepository();
};

TEST_F(Customers, ComeBackAsTheyWereSavedHoweverOften)
{
    // With the save in the fixture this makes three of the same id, two of them within one list. A
    // single row remains, and its dbId is still 1.
    resultOf(customers.saveCustomers({fullCustomer(), fullCustomer()}));

    EXPECT_EQ(stored(), fullCustomer());
    EXPECT_THAT(resultOf(customers.loadCustomerPage({})), ElementsAre(fullCustomer()));
    EXPECT_THAT(rows("SELECT dbId FROM POSCustomerEntity"), ElementsAre("1"));
    EXPECT_FALSE(resultOf(customers.getCustomerById("C-2")));
}

TEST_F(Customers, AreFoundByAnyOfTheirIdentifiers)
{
    // The id C-10 contains "c-1" as well, so the first search below would find it too if disabled
    // customers were not left out. It can still be read by its id.
    auto disabled = sampleCustomer("C-10");
    disabled.disabled = true;
    resultOf(customers.saveCustomers({sampleCustomer("Other"), disabled}));

    // Each text is part of a different detail, in any case of letters: the id, the title, the
    // primary phone, the primary email, a further email, a further number, the VAT number and a
    // buyer id. For example, 6502 is found in +966502 and 0005 in 300055.
    for (const QString text : {"c-1", "NOOR T", "6501", "main@", "orders@", "6502", "0005", "1077"})
        EXPECT_THAT(found({.text = text}), ElementsAre("C-1")) << text.toStdString();
    for (const CustomerFilters &filters :
         std::vector<CustomerFilters>{{.id = "c-"}, {.title = "noor", .primaryPhone = "501"}, {.primaryEmail = "main"}})
        EXPECT_THAT(found({.filters = filters}), ElementsAre("C-1"));
    EXPECT_THAT(found({.text = "%"}), ElementsAre("Other", "C-1"));
    // Conditions narrow one another: the text matches both customers, the groups only C-1.
    EXPECT_THAT(found({.text = "%", .customerGroups = {"retail", "wholesale"}}), ElementsAre("C-1"));
    // The title matches, but 502 belongs to a further number, which the filter for the primary
    // phone does not look at.
    EXPECT_THAT(found({.text = "noor", .filters = {.primaryPhone = "502"}}), IsEmpty());
    // The quotes are matched as characters of the text, which no customer contains.
    EXPECT_THAT(found({.text = "' OR '1' = '1"}), IsEmpty());
    EXPECT_TRUE(stored("C-10").disabled);
}

TEST_F(Customers, PagesNeitherRepeatNorSkipNamesakes)
{
    std::vector<POSCustomer> namesakes;
    for (int number = 0; number < 25; ++number)
        namesakes.emplace_back(sampleCustomer(QString::number(number))).title = "Ali";
    resultOf(customers.saveCustomers(namesakes));

    // There are 26 customers. The first page holds 20 and the second, from offset 20, the other 6,
    // with C-1 last because its title sorts after Ali. Equal titles keep the order in which they
    // were saved; sorted as text, id 10 would come before 2.
    EXPECT_EQ(found({}) + found({.offset = 20}), mapTexts(namesakes, &POSCustomer::id) << "C-1");
}

TEST_F(Customers, UnknownLookupsDoNotFailThePage)
{
    // A customer row refers to its lookups by id, so it can outlive them. The type then shows its
    // id as its title, the country keeps its title, and the territory is left empty.
    execute("DELETE FROM POSCustomerTypeEntity; DELETE FROM POSCountryEntity; DELETE FROM POSTerritoryEntity");

    const auto customer = resultOf(customers.loadCustomerPage({})).at(0);
    EXPECT_EQ(customer.customerType, (TitledItem{"company", "company"}));
    EXPECT_EQ(customer.addresses->at(0).country.title, "Saudi Arabia");
    EXPECT_FALSE(customer.territory);
}

TEST_F(Customers, ADownloadReplacesPhonesAndMergesTheRest)
{
    auto again = fullCustomer();
    again.mobileNumbers = {{{"+966502"}}};
    again.emails->clear();
    again.addresses->clear();
    // Comes without a customer id, and is still stored under the customer that brings it.
    again.zatcaConfig->buyerIds = {{"", "NAT", "National", "1"}};
    auto other = sampleCustomer("C-2");
    other.mobileNumbers = again.mobileNumbers;
    // The email that C-1 gives up goes to C-2, whereas both share one phone number.
    other.emails = {{{"C-2", "orders@noor.example"}}};
    resultOf(customers.saveCustomers({again, other}));
    // A further save of a plain sample with the same id, which must leave the details checked
    // below as they are.
    resultOf(customers.saveCustomer(sampleCustomer("C-1")));

    EXPECT_EQ(stored().mobileNumbers, again.mobileNumbers);
    EXPECT_EQ(stored("C-2").mobileNumbers, again.mobileNumbers);
    EXPECT_THAT(*stored().emails, IsEmpty());
    EXPECT_EQ(stored("C-2").emails, other.emails);
    // Unlike the phones, an address missing from the new list stays. The buyer ids are merged too,
    // so NAT joins CRN.
    EXPECT_EQ(stored().addresses, fullCustomer().addresses);
    EXPECT_THAT(mapTexts(stored().zatcaConfig.value().buyerIds, &CustomerZatcaBuyersIds::typeCode),
                ElementsAre("CRN", "NAT"));
}

TEST_F(Customers, AListWithABadRowWritesNothing)
{
    auto bad = fullCustomer();
    bad.title = "Renamed";
    // An address without its id cannot be saved. The bad customer comes last in the list, so C-2
    // has had its turn by then, and its absence shows that the whole list is undone.
    bad.addresses->front().addressId.reset();

    EXPECT_ANY_THROW(resultOf(customers.saveCustomers({sampleCustomer("C-2"), bad})));
    EXPECT_THAT(resultOf(customers.loadCustomerPage({})), ElementsAre(fullCustomer()));
}

TEST_F(Customers, OnlyAPrimaryPhoneCountsAsTaken)
{
    EXPECT_TRUE(resultOf(customers.hasCustomerWithPhone("+966501")));
    // This number is stored for C-1 too, but only as a further one.
    EXPECT_FALSE(resultOf(customers.hasCustomerWithPhone("+966502")));
}

TEST_F(Customers, AnUpdateRewritesTheBalanceAndTheInvoicingDataOnly)
{
    auto expected = fullCustomer();
    expected.totalUnpaidAmountOffline = 200;
    expected.zatcaConfig = {"C-1", "A-1", "300099", {{"C-1", "NAT", "National", "1"}}};
    // Differs from what is expected in its phone numbers only; their removal must not reach the
    // database. The buyer ids are replaced here, while saving a download merges them.
    auto edited = expected;
    edited.mobileNumbers->clear();
    resultOf(customers.updateExistingCustomer(edited));
    EXPECT_EQ(stored(), expected);

    auto plain = sampleCustomer("C-2");
    plain.updateVatNumber("311");
    resultOf(customers.updateExistingCustomer(plain));
    // Updating a customer that was never saved adds no row. Once it is saved, the same update
    // takes effect and its VAT number can be searched.
    EXPECT_EQ(count("POSCustomerEntity"), 1);

    resultOf(customers.saveCustomer(sampleCustomer("C-2")));
    resultOf(customers.updateExistingCustomer(plain));
    EXPECT_THAT(found({.text = "311"}), ElementsAre("C-2"));
}

TEST_F(Customers, ContactEditsTouchOnlyTheirCustomer)
{
    resultOf(customers.saveCustomer(sampleCustomer("C-2")));
    // The first number becomes the primary phone and the second a further one. The customer is
    // read again in between, so that the second call is given the phone stored by the first.
    resultOf(customers.saveCustomerPhone(stored("C-2"), "+966600"));
    resultOf(customers.saveCustomerPhone(stored("C-2"), "+966502"));
    resultOf(customers.saveEmails({{"C-2", "two@example.com"}}));
    EXPECT_EQ(stored("C-2").phone, "+966600");
    EXPECT_THAT(*stored("C-2").mobileNumbers, ElementsAre(POSCustomerPhone{"+966502"}));

    const auto deleteContacts = [&](const QString &id) {
        resultOf(customers.deleteCustomerPhone(id, "+966502"));
        resultOf(customers.deleteCustomerEmail(id, "orders@noor.example"));
        resultOf(customers.deleteCustomerAddress(id, "A-1"));
    };
    // C-2 has the phone number too, but the email and the address are those of C-1. Naming the
    // other customer must leave them in place.
    deleteContacts("C-2");
    EXPECT_EQ(stored(), fullCustomer());

    auto moved = fullCustomer().addresses->front();
    moved.city = "Jeddah";
    // The address keeps its id, so it replaces the stored one instead of joining it.
    resultOf(customers.saveAddresses({moved}));
    EXPECT_THAT(*stored().addresses, ElementsAre(moved));

    deleteContacts("C-1");
    // Reads the tables themselves, to show that no contact rows are left behind. What remains is
    // the other number of C-1 and the email of C-2, whose primary phone is not kept in the phone
    // table.
    EXPECT_THAT(rows("SELECT phone FROM POSCustomerPhoneEntity UNION SELECT email FROM POSCustomerEmailEntity "
                     "UNION SELECT addressId FROM CustomerAddressEntity"),
                ElementsAre("+966503", "two@example.com"));
}

} // namespace
