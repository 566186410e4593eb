/*
 * Checks the invoice list through the window and the requests that reach the sandbox server:
 * searching, sorting and filtering, printing, returning, and leaving by closing the shift. The
 * journeys run in both layouts and compare what the screen shows with the parameters last sent.
 * The validation of the date filters is tested directly, without a window.
 */
#include "app/composition.h"
#include "domain/events/bus_events.h"
#include "sandbox/sample/pharmacy.h"
#include "screens/returns/search/invoice_criteria.h"
#include "services/session/pos_session.h"
#include "support/app/pos_journey.h"

struct InvoiceSearch : InVariants<PosJourney>
{
    // Looks at the newest search only, so it must be read after the wait for that search's result.
    std::optional<QString> sent(const QString &key) { return server.lastRequest("search_invoices").parameter(key); }
    std::size_t searches() { return server.requests("search_invoices").size(); }

    void waitForOnly(const QString &invoice)
    {
        // Both conditions are needed: the invoice may already show among others, and a single card
        // may be the wrong one.
        ui().waitFor([&] { return ui().count("invoiceCard") == 1 && ui().shows(invoice); }, "only " + invoice);
    }
};
IN_BOTH_LAYOUTS(InvoiceSearch);

TEST_P(InvoiceSearch, FindsAnInvoiceBySearchSortAndFilterAndOpensIt)
{
    enter(Routes::invoiceSearch);
    ui().item("invoiceCard");
    EXPECT_EQ(sent("sort"), "modified_desc");

    // The spaces around the number must be gone from the request, as the check below shows.
    ui().type(" 00003 ");
    ui().press(Qt::Key_Return);
    waitForOnly("SINV-00003");
    EXPECT_EQ(sent("search"), "00003");
    ui().click("searchSuffix");
    ui().waitFor([&] { return ui().count("invoiceCard") > 1; }, "all invoices");

    ui().click("sort");
    ui().clickText(valueOf("creation_asc"));
    ui().click("filter");
    ui().fill("invoice_number", "00001");
    ui().click("done");
    waitForOnly(sandbox::sample::paidInvoice);
    EXPECT_EQ(sent("sort"), "creation_asc");

    // Opening the filter and the sort from their badges and confirming what already holds must not
    // send another search, so the number of requests is compared with this one.
    const std::size_t before = searches();
    ui().click("badge[1]");
    ui().click("done");
    ui().click("badge[0]");
    ui().clickText(valueOf("creation_asc"));
    ui().waitForView("POSInvoiceListScreen");
    EXPECT_EQ(ui().count("invoiceCard"), 1);
    EXPECT_EQ(searches(), before);

    server.refuse("search_invoices", "Refused", "Not today");
    // The refresh comes over the session's event bus, as it would from another part of the client.
    // The refusal replaces the list with an error, and the retry must still apply the filter,
    // which leaves the one paid invoice.
    session()->events().fire(RefreshSearchInvoicesRequestedEvent{});
    ui().waitForText("Not today");
    ui().click("listError/retry");
    waitForOnly(sandbox::sample::paidInvoice);

    ui().click("invoiceCard");
    ui().waitForView("LinkDetailsScreen");
    ui().waitFor([&] { return !server.requests("download_document").empty(); }, "the invoice's PDF");
    ui().click("back");
}

TEST_P(InvoiceSearch, PrintsAnInvoiceAndLeadsToItsReturnAndToTheOtherFeatures)
{
    enter(Routes::invoiceSearch);
    ui().click("invoiceCard/print");
    ui().waitFor([&] { return machine.printing.documents.size() == 1; }, "the printed invoice");
    ui().click("back");

    ui().click("invoiceCard/return");
    ui().waitForView("POSReturnInvoiceScreen");
    ui().item("cartLine");
    ui().click("back");

    ui().click("drawer");
    ui().waitForView("PosDrawer");
    for (const char *absent : {AppFeatures::returnInvoice, "viewDatabase", "closeShift", "addLossOfSales"})
        EXPECT_FALSE(ui().has(absent)) << absent;
    ui().click(AppFeatures::sales);
    ui().waitForView("SalesTransactionScreen");
}

TEST_P(InvoiceSearch, ClosesOnlyTogetherWithTheShift)
{
    enter(Routes::invoiceSearch);
    ui().click("closeShift");
    ui().waitForView("POSCloseShiftScreen");
    ui().click("back");
    ui().waitForView("POSInvoiceListScreen");

    ui().click("closeShift");
    ui().click("method[0]");
    ui().waitForView("POSCloseShiftAmountsScreen");
    ui().type("500");
    ui().click("done");
    ui().click("closeShift");
    // The list must have left the stack altogether; being covered by another view is not enough.
    ui().waitFor([&] { return !app().window.views().viewTypes().contains("POSInvoiceListScreen"); }, "the home screen");
    // The first visit to the closing screen was abandoned and must have sent nothing.
    EXPECT_EQ(server.requests("close_shift").size(), 1);
}

// An empty result means that the filters may be used, otherwise it holds the message to show.
// Having neither date is allowed, having one is not. From 18:00 to 09:00 on the same day passes
// because only the days are compared.
TEST(InvoiceFilters, NeedBothDatesInOrderWhateverTheirTimeOfDay)
{
    const auto check = [](const QString &from, const QString &to) {
        return validateFilters({{"posting_date_from", from},
                                {"posting_date_to", to},
                                {"customer_name", ""},
                                {"customer_mobile", ""},
                                {"invoice_number", ""}});
    };
    EXPECT_EQ(check("", ""), std::nullopt);
    EXPECT_EQ(check("2025-03-05T18:00:00.000", "2025-03-05T09:00:00.000"), std::nullopt);
    EXPECT_EQ(check("2025-03-05", ""), valueOf("posting_date_range_required"));
    EXPECT_EQ(check("", "2025-03-05"), valueOf("posting_date_range_required"));
    EXPECT_EQ(check("2025-03-06", "2025-03-05"), valueOf("posting_date_range_invalid"));
}
