/*
 * Pictures the screens built on listings and documents: a customer statement from its card to its
 * actions, a linked document while it prints, and the customer selector. Server answers are
 * prepared or held back before the screen that asks for them opens, which fixes the state that is
 * pictured.
 */
#include "app/composition.h"
#include "components/customers/parties/listed_person.h"
#include "sandbox/sample/pharmacy.h"
#include "support/app/journey.h"

using ListingShots = InVariants<Journey>;
IN_EVERY_VARIANT(ListingShots);

TEST_P(ListingShots, CustomerStatement)
{
    launchSignedIn();
    server.answerData("get_companies", Json::array({"North Pharmacy", "South Pharmacy"}));
    open(Routes::customerStatement);
    ui().item("listingCard");
    ui().shoot("statements");

    ui().click("listingCard[2]");
    ui().waitForView("CompanySheet");
    ui().shoot("statement-company");

    ui().click("selectorRow[0]");
    // The viewer is there before its page is drawn. A picture without content has an implicit
    // width of 0, so a width above 0 tells that the page can be seen.
    ui().waitFor([this] { return ui().item("pdfPage[0]/pdfPicture")->implicitWidth() > 0; }, "the page");
    ui().shoot("statement");

    ui().click("actions");
    ui().click("selectorRow[0]");
    ui().waitForView("ListingActionsScreen");
    ui().shoot("statement-action");
}

TEST_P(ListingShots, LinkedDocument)
{
    launchSignedIn();
    // The answer is held back so that the screen stays in its printing state long enough to be
    // pictured.
    server.hold("/invoice");
    server.answer("/invoice", {});
    open(Routes::linkDetails, Routes::LinkDetailsArguments{
                                  .title = "SINV-00001", .url = "/invoice", .canPrint = true, .showPdfViewer = false});
    ui().item("printing");
    ui().shoot("link-printing");

    ui().click("actions");
    ui().waitForView("ItemSelectorWidget");
    ui().shoot("link-actions");
}

TEST_P(ListingShots, CustomerSelector)
{
    launchSignedIn();
    // The selector would only answer after a choice, so the task is started without waiting and
    // its result is dropped.
    startTask(discardResult(pickListedPerson(app().navigator,
                                             {app().calls, app().user()->credentials(), app().api, machine.clock},
                                             sandbox::sample::mainCounter, sandbox::sample::noCreditCustomer)));
    ui().item("selectorRow");
    ui().shoot("listing-selector");

    // Closes the first selector. The second one is opened afresh below, after the metadata has
    // lost its search entry, and shows the search hint instead.
    ui().press(Qt::Key_Escape);
    server.editData("listing_metadata", [](Json &data) { data.erase("search"); });
    startTask(discardResult(pickListedPerson(app().navigator,
                                             {app().calls, app().user()->credentials(), app().api, machine.clock},
                                             sandbox::sample::mainCounter, sandbox::sample::noCreditCustomer)));
    ui().waitForText(valueOf("listing_customer_search_hint"));
    ui().shoot("listing-selector-unsearched");
}
