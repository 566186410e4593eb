/*
 * Drives the customer box, the sales person field and the payer of a sample counter through its
 * window, by clicks and keys. What is entered in a form goes to the server and from there into the
 * sale, while the counter keeps a list of the choices reported to it. The tests compare these
 * places, so a change that shows on the screen but is not reported, or is reported twice, is
 * noticed. A click that opens another view is followed by a wait for that view before its fields
 * are used.
 */
#include "sample_counter.h"

#include "core/localizations.h"
#include "support/window/text_layout.h"

using namespace testing;
using namespace sandbox::sample;

using CustomerCounter = CounterFixture;

TEST_F(CustomerCounter, ANewCustomerWithTwoPhonesVatNumberAndAddressIsFoundOfflineByTheSecondPhone)
{
    ui.turn(Layout::Landscape);
    ui.click("addCustomer");
    ui.waitForView("POSCustomerDetailsWidget");
    // Typed without clicking a field first, so the form has to open with the focus in the name.
    ui.type("Noor Trading");
    ui.fill("phoneRow[0]/phone", "0555000111");
    ui.click("phones/addRow");
    ui.click("phoneRow[1]/country");
    ui.fill("search", "Egypt");
    ui.click("selectorRow[0]");
    ui.fill("phoneRow[1]/phone", "1001234567");
    ui.fill("vatNumber", "300111222300003");
    ui.fill("buyerId[0]", "1010999888");
    ui.click("save");
    ui.waitForView("SampleCounter");
    settle();

    const auto sent = server.lastRequest("create_customer").json();
    // The first number goes out as the main phone and the rest as a list. The leading 0 of
    // 0555000111 gives way to the country code, making +966555000111.
    EXPECT_EQ(sent["phone"], "+966555000111");
    EXPECT_EQ(sent["phones"].dump(), R"(["+201001234567"])");
    const QString id = sale().selectedCustomerId();
    EXPECT_THAT(counter->chosenCustomers, ElementsAre(id));

    ui.click("customerDetails");
    ui.click("addresses/addRow");
    ui.waitForView("CustomerAddressWidget");
    // The building number is typed with a letter and one digit too many: 12a345 is kept as 1234,
    // which is checked at the end.
    for (const auto &[field, text] : {std::pair{"addressTitle", "Shop"},
                                      {"street", "King Road"},
                                      {"country", "Saudi"},
                                      {"city", "Riyadh"},
                                      {"building", "12a345"},
                                      {"postalCode", "12241"},
                                      {"area", "Al Olaya"}}) {
        ui.fill(field, text);
        ui.press(Qt::Key_Return);
    }
    ui.click("save");
    ui.item("addressRow");
    ui.click("closeDialog");
    ui.click("clearCustomer");
    EXPECT_FALSE(sale().hasCustomer());

    // The new sale is started offline, so the customer has to be found in what was stored on this
    // device.
    setOnline(false);
    session->resetCurrentTransaction(false);
    ui.click("customerBox");
    // The second phone is searched as it was typed, without the +20 that it was sent with.
    ui.fill("search", "1001234567");
    ui.press(Qt::Key_Return);
    clock.advance(std::chrono::seconds(2));
    ui.waitFor([&] { return ui.count("selectorRow") == 1; }, "the one match");
    ui.click("selectorRow[0]");
    ui.waitForText("300111222300003");
    ui.waitForText("1010999888");
    EXPECT_EQ(sale().selectedCustomerId(), id);
    EXPECT_EQ((*sale().customer)->addresses.value().at(0).buildingNumber, "1234");
    EXPECT_EQ(ui.count("customerFact"), 8);
}

TEST_F(CustomerCounter, ADiallingCodeReadsPlusThenDigitsInsideAnArabicLine)
{
    AppLocalizations::instance().setLanguage("ar");
    ui.click("addCustomer");
    ui.waitForView("POSCustomerDetailsWidget");
    // The country button is named by its word and its code, where a bare code would read "966+".
    EXPECT_THAT(shownOrderOf(ui.text("phoneRow[0]/country")).toStdString(), HasSubstr("+966"));
    ui.click("phoneRow[0]/country");
    ui.waitForView("GenericItemSelectorWidget");
    // Compared in the order the eye sees. The stored characters could contain +966 in sequence
    // even where the line draws them as 966+.
    EXPECT_THAT(shownOrderOf(ui.property("selectorRow[0]", "title").toString()).toStdString(), HasSubstr("+966"));
}

TEST_F(CustomerCounter, EditingAnotherCustomerFromTheFilteredSearchLeavesTheSalesCustomer)
{
    // Set through the service and not through the box, so it is not reported as a choice. The
    // empty list at the end relies on this.
    resultOf(counter->service.setCustomerWithBalance(customer(creditCustomer)));
    EXPECT_EQ(ui.text("creditLimit"), "1000.00");

    ui.click("customerBox");
    ui.click("filter");
    ui.fill("primaryEmail", "ahmed@");
    ui.click("done");
    ui.waitFor([&] { return ui.count("selectorRow") == 1; }, "the one match");
    ui.click("rowDetails");
    EXPECT_FALSE(ui.property("nationalId", "enabled").toBool());
    EXPECT_TRUE(ui.property("notes", "readOnly").toBool());

    // A VAT number that is too short stops the save and takes the focus to its field.
    ui.fill("vatNumber", "300");
    ui.click("save");
    EXPECT_EQ(ui.focusedName(), "vatNumber");
    ui.fill("vatNumber", "300111222300003");
    ui.click("save");
    // Saving leads back to the search it was opened from, and the edited customer is not taken
    // into the sale.
    ui.waitForView("PagedItemSelectorWidget");
    EXPECT_EQ(customer(noCreditCustomer).storedVatNumber(), "300111222300003");
    EXPECT_EQ(sale().selectedCustomerId(), creditCustomer);

    ui.press(Qt::Key_Escape);
    settle();
    EXPECT_THAT(counter->chosenCustomers, testing::IsEmpty());
}

TEST_F(CustomerCounter, TheShortcutsShareTheGuardsOfTheBox)
{
    SaleCustomer &box = *counter->customer;
    // Without a customer, clearing and showing details must do nothing.
    box.clear();
    box.showDetails();
    sale().customer = customer(creditCustomer);
    // A locked box ignores all four calls made in code, not only clicks. The customer is still
    // there afterwards.
    box.setLocked(true);
    box.select();
    box.add();
    box.showDetails();
    box.clear();
    settle();
    EXPECT_TRUE(sale().hasCustomer());
    EXPECT_FALSE(ui.property("customerBox", "enabled").toBool());

    box.setLocked(false);
    box.add();
    // The second call must not open a second form: a single Escape has to lead back to the
    // counter.
    box.add();
    ui.click("customerName");
    ui.press(Qt::Key_Escape);
    settle();
    ui.waitForView("SampleCounter");
}

TEST_F(CustomerCounter, TheSalesPersonIsReportedByIdAndOnlyWhenItChanges)
{
    // "omar" finds the person, the full name finds the same one again, and "nobody" falls back to
    // the name already chosen. That makes three entries but a single report.
    for (const char *typed : {"omar", "Omar Nasser", "nobody"}) {
        ui.fill("salesPerson", typed);
        ui.press(Qt::Key_Return);
        EXPECT_EQ(ui.text("salesPerson"), "Omar Nasser") << typed;
    }
    EXPECT_THAT(counter->chosenSalesPersons, ElementsAre("SP-002"));

    ui.click("salesPerson");
    ui.click("clearSalesPerson");
    ui.press(Qt::Key_Tab);
    EXPECT_EQ(ui.text("salesPerson"), "");
    // Clearing empties the field but adds nothing to the list of chosen ids.
    EXPECT_THAT(counter->chosenSalesPersons, SizeIs(1));

    counter->salesPerson->show({}, std::nullopt);
    ui.waitForText(valueOf("no_sales_persons_found"));
}

TEST_F(CustomerCounter, ThePayerIsReportedAtEveryCloseAndHasDetailsOnlyOnline)
{
    QStringList reports;
    QObject::connect(counter->payer, &PersonSelector::chosen, [&] { reports << counter->payer->person()->id; });
    QObject::connect(counter->payer, &PersonSelector::cleared, [&] { reports << "cleared"; });

    const Person sara{"CUST-5", "Sara", "/files/sara.pdf"};
    // The first close finds no payer and reports nothing, the second reports Sara, and the third
    // picks nobody and reports Sara again, because she is still the payer.
    for (const auto &listed : std::vector<std::optional<Person>>{std::nullopt, sara, std::nullopt}) {
        counter->listedPerson = listed;
        ui.click("personBox");
    }
    ui.item("personDetails");
    ui.click("payer/clearCustomer");
    EXPECT_THAT(reports, ElementsAre("CUST-5", "CUST-5", "cleared"));

    counter->payer->setPerson(sara);
    // The person is unchanged, so only the lost connection can make the button disappear.
    setOnline(false);
    ui.waitFor([&] { return !ui.has("personDetails"); }, "the details button to go");
}
