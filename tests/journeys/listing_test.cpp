/*
 * Checks the customer listing and what hangs on it: paging, search, notes, statements shown as
 * PDF, links and the picking of a person. Most tests drive the window and steer the sandbox
 * server, which can refuse, hold or edit an answer before the client asks. Others call a
 * controller, the link opener, the card's model or the link rewriting directly, where the window
 * would add nothing. The helpers open the statement screen and scroll its list to the last page.
 */
#include "app/composition.h"
#include "components/customers/parties/listed_person.h"
#include "sandbox/sample/catalogue.h"
#include "sandbox/sample/pharmacy.h"
#include "screens/listing/customer_statement_controller.h"
#include "screens/listing/statement_links.h"
#include "support/app/journey.h"
#include "support/printing/sample_pdf.h"

namespace {

struct Listing : Journey
{
    void openStatements()
    {
        launchSignedIn();
        open(Routes::customerStatement);
        ui().item("listingCard");
    }

    // The row is found by its translated text, so the same key works in either language.
    void choose(const char *key)
    {
        ui().click("actions");
        ui().waitForView("ItemSelectorWidget");
        ui().clickText(valueOf(key));
    }

    // Keeps the top view's list at its end until the paging is over.
    QStringList offsetsAfterScrolling(PagedList &list, const QString &row)
    {
        // Scrolling is repeated on each pass, because a new page moves the end further down. A
        // row's parent is the list's content item, and that item's parent is the list view, which
        // has positionViewAtEnd. Before the first page there is no row to start from.
        ui().waitFor(
            [&] {
                if (ui().has(row))
                    QMetaObject::invokeMethod(ui().item(row)->parentItem()->parentItem(), "positionViewAtEnd");
                return list.isComplete();
            },
            "the last page");
        QStringList offsets;
        // Covers every listing request since the server started recording, so a page asked for
        // twice would show up as a repeated offset.
        for (const sandbox::Request &request : server.requests("listing"))
            offsets << request.parameter("offset").value();
        return offsets;
    }

    PagedList &customers() { return *ui().controller<CustomerStatementController>().listing()->items(); }
};

using ListingLayouts = InVariants<Listing>;

} // namespace

IN_BOTH_LAYOUTS(ListingLayouts);

TEST_P(ListingLayouts, ACustomerIsFoundAndGetsANoteFromTheStatement)
{
    sandbox::generateCustomers(server.shop(), 15, 1);
    server.answerData("get_companies", Json::array({"North", "South & Sons"}));
    openStatements();
    // Pages hold ten customers, so three requests fetch them all, each page once.
    EXPECT_EQ(offsetsAfterScrolling(customers(), "listingCard"), (QStringList{"0", "10", "20"}));

    ui().fill("search", " Al Shifa ");
    ui().press(Qt::Key_Return);
    ui().waitFor([this] { return customers().count() == 1; }, "the search");
    EXPECT_EQ(server.lastRequest("listing").parameter("search"), "Al Shifa");
    // A search asks for the list anew but not for its metadata.
    EXPECT_EQ(server.requests("listing_metadata").size(), 1);

    ui().press(Qt::Key_Down);
    ui().press(Qt::Key_Return);
    ui().waitForView("CompanySheet");
    ui().clickText("South & Sons");
    ui().item("pdfPage");
    // The "&" in the company's name must arrive as part of the value instead of splitting the
    // query.
    EXPECT_EQ(server.lastRequest("customer_statement").parameter("filters"),
              R"({"customer":"CUST-00004","company":"South & Sons"})");
    choose("share");
    EXPECT_EQ(machine.desktop.sharedFiles.size(), 1);

    ui().click("actions");
    ui().click("selectorRow[0]");
    ui().fill("notes", "Called today");
    server.refuse("submit_listing_action", "Busy", "Try later");
    ui().click("submit");
    ui().waitForText("Try later");
    // The sheet is closed after the refusal and opened again without filling in the notes. The
    // text must have been kept, since the card is expected to show it after the second submission.
    ui().click("back");
    ui().click("actions");
    ui().click("selectorRow[0]");
    ui().click("submit");
    ui().waitForView("CustomerSOAListScreen");
    ui().waitFor([this] { return ui().has("listingCard") && ui().shows("Called today"); }, "the reloaded card");

    ui().click("listingCard/links");
    ui().click("selectorRow[0]");
    ui().waitForView("CompanySheet");
    ui().clickText("North");
    ui().waitForView("LinkDetailsScreen");
    ui().item("pdfPage");
    EXPECT_EQ(server.lastRequest("customer_statement").parameter("invoices"), "unpaid");
}

TEST_F(Listing, AFailureIsRetriedAndALateAnswerDropped)
{
    launchSignedIn();
    server.refuse("listing_metadata", "E", "No metadata");
    open(Routes::customerStatement);
    ui().waitForText("No metadata");
    ui().click("retry");
    offsetsAfterScrolling(customers(), "listingCard");
    // Taken after the paging has ended, as the number of tasks to which the client must return
    // once the late answer has been dealt with.
    const int idleTasks = runningTaskCount();

    server.hold("listing");
    ui().fill("search", "Shifa");
    const auto searched = [this] { return server.lastRequest("listing").parameter("search"); };
    ui().waitFor([&] { return searched() == "Shifa" && ui().has("listingSkeleton"); }, "the search");
    ui().click("searchSuffix");
    ui().waitFor([&] { return !searched(); }, "the cleared search");
    // Answers the cleared search first and leaves the older one for "Shifa" waiting. When that one
    // is released last, it must not replace the full list: the first card is still CUST-00001.
    server.releaseNewest("listing");
    ui().waitFor([this] { return customers().count() == 10; }, "all customers");
    server.release("listing");
    ui().waitFor([&] { return runningTaskCount() == idleTasks; }, "the late answer");
    ui().click("listingCard");
    ui().item("pdfPage");
    EXPECT_TRUE(server.lastRequest("customer_statement").parameter("filters")->contains("CUST-00001"));
}

TEST_F(Listing, WhatKeepsAStatementFromOpeningIsSaid)
{
    // Two obstacles at once: the first customer loses its links, and there is no company to choose
    // for the others. Each card must name its own reason.
    server.answerData("get_companies", Json::array());
    server.editData("listing", [](Json &page) { page["items"][0].erase("links"); });
    openStatements();
    EXPECT_FALSE(ui().has("listingCard[0]/links"));
    for (const auto &[card, key] : {std::pair{"listingCard[0]", "no_statement_of_account_link_error"},
                                    std::pair{"listingCard[1]", "no_companies_found"}}) {
        ui().click(card);
        ui().waitForText(valueOf(key));
        ui().click("ok");
    }
    ui().click("back");

    // The companies are needed for the screen itself, so their refusal shows as the screen's
    // error, and a retry loads everything.
    server.refuse("get_companies", "E", "Not allowed");
    open(Routes::customerStatement);
    EXPECT_EQ(ui().text("errorMessage"), "Not allowed");
    ui().click("retry");
    ui().item("listingCard");
}

TEST_F(Listing, ARefusedStatementShowsTheServersReason)
{
    // Only the second customer's links are changed. The refusal below is used up by the first
    // card, so the second card's request reaches the shop.
    server.editData("listing", [](Json &page) {
        for (Json &link : page["items"][1]["links"])
            link["url"] = "/api/method/kivo_pos.api.customer_statement?invoices=all";
    });
    server.refuse("customer_statement", "E", "The books are closed");
    openStatements();
    ui().click("listingCard[0]");
    EXPECT_EQ(ui().text("pdfError"), "The books are closed");
    choose("share");
    ui().waitForText(valueOf("file_not_ready"));
    ui().click("back");

    // This link names no customer, which the shop itself refuses.
    ui().click("listingCard[1]");
    EXPECT_TRUE(ui().text("pdfError").contains("customer"));
}

TEST_F(Listing, NotesOfAThousandCharactersAreRefused)
{
    launchSignedIn();
    const auto actions = makeController<ListingActionsController>(
        DefaultActionsClient(app().calls, app().user()->credentials()), app().api, app().prompts, "CUST-00001");
    // 999 characters are accepted and 1000 are not. The single request at the end shows that the
    // longer note was stopped before it was sent.
    for (const int length : {999, 1000}) {
        actions->setNotes(QString(length, 'x'));
        EXPECT_EQ(resultOf(actions->submitAction("AddNote")), length == 999);
    }
    EXPECT_EQ(server.requests("submit_listing_action").size(), 1);
}

TEST_F(Listing, ADocumentThatIsOnlyPrintedStillShowsItsFailure)
{
    launchSignedIn();
    // Two answers are queued for one address: the first download fails, and the one after
    // "reloadPdf" gets the document.
    server.answer("/invoice", {404, {}, R"({"message": "No invoice", "error_code": "E", "developer_message": ""})"});
    server.answer("/invoice", {.body = samplePdf(1)});
    open(Routes::linkDetails,
         Routes::LinkDetailsArguments{.url = "/invoice", .canPrint = true, .autoPrint = true, .showPdfViewer = false});
    ui().waitForText("No invoice");
    EXPECT_FALSE(ui().has("printing"));
    ui().click("reloadPdf");
    ui().waitFor([this] { return machine.printing.documents.size() == 1 && ui().has("printing"); }, "the print");

    choose("view_invoice");
    choose("print");
    ui().waitFor([this] { return machine.printing.documents.size() == 2 && ui().has("pdfPage"); }, "the second print");
}

TEST_F(Listing, APersonIsPickedByKeyboardFromTheProfilesCustomers)
{
    launchSignedIn();
    // The task ends only with a choice, so it is kept while the keys are pressed and its result is
    // taken last. The customer named here must come up already selected.
    auto picking =
        pickListedPerson(app().navigator, {app().calls, app().user()->credentials(), app().api, machine.clock},
                         sandbox::sample::mainCounter, "CUST-00001");
    EXPECT_TRUE(ui().property("selectorRow[0]", "selected").toBool());
    EXPECT_EQ(server.lastRequest("listing").parameter("pos_profile_id"), sandbox::sample::mainCounter);
    EXPECT_EQ(server.lastRequest("listing").parameter("count"), "30");
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        ui().press(key);
    const Person person = resultOf(std::move(picking)).value();
    EXPECT_EQ(person.name, "Ahmed Al-Qahtani");
    EXPECT_TRUE(person.pdfUrl.contains(person.id));
}

TEST_F(Listing, TheHintShowsOnceTheMetadataHasComeEvenWithoutASearch)
{
    launchSignedIn();
    // Without a search in the metadata there is no search field, yet the hint must still appear,
    // and not before the held metadata has come.
    server.editData("listing_metadata", [](Json &data) { data.erase("search"); });
    server.hold("listing_metadata");
    startTask(discardResult(pickListedPerson(app().navigator,
                                             {app().calls, app().user()->credentials(), app().api, machine.clock},
                                             sandbox::sample::mainCounter, "")));
    ui().waitForView("ListingItemSelectorWidget");
    EXPECT_FALSE(ui().shows(valueOf("listing_customer_search_hint")));

    server.release("listing_metadata");
    ui().waitForText(valueOf("listing_customer_search_hint"));
    EXPECT_FALSE(ui().has("search"));
}

TEST_F(Listing, OnlyWebAndMapAddressesAreOpenedAsPlaces)
{
    launchSignedIn();
    const ListingLinkOpener links(app().navigator, machine.desktop, app().prompts);
    // Only the first and the last may be opened. "C:\\run.exe" can pass for an address whose
    // scheme is "c", so having a scheme is not enough. The scheme in capitals is accepted and
    // opened in lower case, and the rewritten address is not used for a place.
    for (const char *url : {"geo:24.7,46.6", "file:///bin/sh", "ms-settings:", "C:\\run.exe", "HTTPS://maps.example/1"})
        resultOf(links.open({.url = url}, ListingLinkKind::Gps, "https://rewritten.example"));
    EXPECT_EQ(machine.desktop.openedUrls, (QStringList{"geo:24.7,46.6", "https://maps.example/1"}));
    ui().waitForText(valueOf("gps_location_error"));
}

TEST(ListingCard, PropertiesGoToTheirSlotsUnlessTheyHaveNoValue)
{
    using enum ListingSlot;
    const QHash<QString, ListingSlot> slotsById{
        {"date", HeaderDate}, {"status", HeaderStatus}, {"info", Info}, {"due", InfoDate}};
    RecordListModel<ListingItemOut> cards(
        nullptr, listingCardRoles({.slotOf = [&](const QString &id) { return slotsById.value(id, Nowhere); },
                                   .linksOf = &ListingItemOut::links}));
    // The parts keep the order of the data, so the status stands before the date. "Unset" is
    // dropped for want of a value, although it has a text, and "other" has no slot. A date is
    // formatted from its value and not from its text: "any" gives way to "Wed, 6 Mar 2024". In the
    // cells a date without a text stays empty, and "soon", which is no date, is shown as it is.
    cards.reset({{.data = {{"status", "Status", "draft", "Draft"},
                           {"date", "Date", "2024-03-05T10:00:00", std::nullopt},
                           {"info", "Unset", std::nullopt, "Never shown"},
                           {"other", "Other", "1", "1"},
                           {"info", "Total", "5", "5.00"},
                           {"due", "Due", "2024-03-06", "any"},
                           {"due", "Bare", "2024-03-06", std::nullopt},
                           {"due", "Odd", "soon", "any"}}}});
    const auto shown = [&](const char *role) {
        QStringList texts;
        for (const QVariant &part : cards.value(0, role).toList())
            texts << part.toMap()["title"].toString() + '=' + part.toMap()["text"].toString();
        return texts;
    };
    EXPECT_EQ(shown("header"), (QStringList{"Status=Draft", "Date=Tue, 5 Mar 2024"}));
    EXPECT_EQ(shown("cells"), (QStringList{"Total=5.00", "Due=Wed, 6 Mar 2024", "Bare=", "Odd=soon"}));
}

TEST(ListingLinks, OnlyTheCompanyIsReplaced)
{
    // The first link loses its login, default port and fragment and gains the filter. In the
    // second, port 8000 stays, "Old" is replaced, and the plus in "x+y" is read as a space and
    // written as %20, while the parameter f keeps its exact spelling. The new company's own plus
    // becomes %2B, or it would be read as a space too. Filters that are a list instead of an
    // object have no place for a company, so there is no link.
    const std::vector<std::pair<QString, std::optional<QString>>> cases{
        {"https://u:p@shop.example:443/soa#top", "https://shop.example/soa?filters=%7B%22company%22%3A%22A%2BB%22%7D"},
        {R"(http://shop.example:8000/soa?filters={"company":"Old","c":"x+y"}&f=a%2Bb+c)",
         "http://shop.example:8000/soa?filters=%7B%22company%22%3A%22A%2BB%22%2C%22c%22%3A%22x%20y%22%7D&f=a%2Bb+c"},
        {"/soa?filters=[1]", std::nullopt},
    };
    for (const auto &[link, expected] : cases)
        EXPECT_EQ(replaceCompanyInLink(link, "A+B"), expected);
}
