/*
 * Pictures the search for a customer, the details with their tax and address forms, and the form
 * for a new customer. The steps depend on each other, because a form is opened from the screen
 * that the one before it left.
 */
#include "support/app/sales_journey.h"

using namespace sandbox::sample;

using CustomerShots = InVariants<SalesJourney>;
IN_EVERY_VARIANT(CustomerShots);

TEST_P(CustomerShots, TheSearchAndTheForms)
{
    // The clock is moved on so that the search runs after the typing; the click then waits for a
    // single match, or it could hit a row of the earlier list.
    const auto choose = [this](const QString &customerId) {
        ui().fill("search", customerId);
        machine.clock.advance(2s);
        ui().waitFor([this] { return ui().count("selectorRow") == 1; }, "the one match");
        ui().click("selectorRow");
        waitUntilIdle();
    };
    enterSales();
    ui().click("customerBox");
    ui().item("selectorRow");
    ui().shoot("customers-search");
    choose(companyCustomer);
    ui().shoot("customers-counter");

    ui().click("customerBox");
    choose(creditCustomer);
    ui().click("customerDetails");
    ui().click("phones/addRow");
    ui().shoot("customers-details");
    ui().click("buyerId[1]");
    ui().shoot("customers-tax");
    ui().click("editRow");
    ui().fill("building", "12");
    ui().click("save");
    ui().shoot("customers-address");
    // The first Escape closes the address form and the second the details.
    ui().press(Qt::Key_Escape);
    ui().waitForView("POSCustomerDetailsWidget");
    ui().press(Qt::Key_Escape);
    machine.clock.advance(10s);

    ui().click("addCustomer");
    ui().click("emails/addRow");
    ui().type("noor@");
    ui().fill("phone", "55");
    ui().shoot("customers-new");
    ui().click("country");
    ui().shoot("customers-countries");
}
