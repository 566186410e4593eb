/*
 * Drives the payment entry screen against a sandbox server and checks the request sent, the rows
 * stored on the device and what the printer receives. The fixture adds unpaid invoices and loads
 * the screen; fill() picks a customer, types an amount and ticks the listing, and submit() sends
 * it. The screen works asynchronously, so settle() has to run before results are read. Tests that
 * need a request to stay in flight hold it on the server and release it later.
 */
#include "core/localizations.h"
#include "sandbox/sample/pharmacy.h"
#include "screens/payment_entries/pos_payment_entry_controller.h"
#include "services/session/shift_figures.h"
#include "support/printing/pdf_reading.h"
#include "support/printing/test_printer.h"
#include "support/session/test_session.h"

using namespace sandbox::sample;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto create = "create_payment_entry";
constexpr auto table = "POSPaymentEntryEntity";

struct PaymentEntries : SessionTest
{
    PaymentEntries()
    {
        // These become DUE-00001 to DUE-00005. The three positive amounts are what receiving lists
        // for the credit customer; the two negative ones are listed when paying out.
        for (const double outstanding : {30, 50, 40, -50, -50}) {
            sandbox::Sale invoice = server.shop().sale(paidInvoice);
            invoice.id = server.shop().nextId("DUE");
            invoice.customer = creditCustomer;
            invoice.outstanding = outstanding;
            server.shop().sales.push_back(invoice);
        }
        screen->load();
        settle();
    }

    void TearDown() override { settle(); }

    void choose(const QString &customerId)
    {
        form.customer()->setPerson(Person{.id = customerId});
        emit form.customer()->chosen();
    }

    // Ticks all that the credit customer has in the current mode.
    void fill(const QString &amount)
    {
        choose(creditCustomer);
        // The customer's listing has to arrive first, or toggleAll() would have no rows to tick.
        settle();
        form.amount()->edit(amount);
        form.invoices()->toggleAll();
    }

    void submit()
    {
        screen->submitPaymentEntry();
        settle();
    }

    sandbox::Json sent() const { return server.lastRequest(create).json(); }
    int listedCount() { return form.invoices()->rows()->count(); }

    // Reads the stored shift figures and not the screen, so it also works once the screen is gone.
    // The shift starts at 500 in cash: a receipt of 100 gives 600, a payout of 60 gives 440.
    double expectedCash() const
    {
        const auto figures = resultOf(loadShiftFigures(&session->dbController(), session->userId()));
        return figures->shift.profile.paymentMethods.front().expectedClosingAmount.amount();
    }

    // Declared above the screen because the screen's initialiser takes printer.service.
    TestPrinter printer{machine};
    std::shared_ptr<POSPaymentEntryController> screen = makeController<POSPaymentEntryController>(
        session, printer.service, machine.directories.temporary, [](Controller &, bool) {});
    PaymentEntryForm &form = *screen->form();
};

} // namespace

TEST_F(PaymentEntries, ADoubleSubmissionIsBookedRecordedAndPrintedOnceAsItWasSent)
{
    fill("100");
    // Keeps the first request in flight while the test presses again, edits the form, clears,
    // refreshes and tries to leave.
    server.hold(create);
    screen->submitPaymentEntry();
    screen->submitPaymentEntry();
    form.amount()->edit("999");
    form.methods()->select(1);
    form.setReceiving(false);
    screen->clearSelections();
    screen->getMasterData();
    screen->goBack();
    EXPECT_FALSE(screen->isClosed());
    waitUntil([&] { return server.heldCount(create) == 1; });
    server.release(create);
    settle();
    submit();

    EXPECT_EQ(server.requests(create).size(), 1);
    // 100 over 30, 50 and 40 in listing order leaves 20 for the third.
    EXPECT_EQ(sent()["sales_invoices"].dump(), R"([{"id":"DUE-00001","allocated_amount":30.0},)"
                                               R"({"id":"DUE-00002","allocated_amount":50.0},)"
                                               R"({"id":"DUE-00003","allocated_amount":20.0}])");
    EXPECT_EQ(sent()["project"], "");
    // The amount 999, the other method and the switch to paying were made after sending, so none
    // of them may reach the stored row.
    EXPECT_THAT(sql().rows("SELECT customerId, currency, mode, modeOfPayment, amount FROM POSPaymentEntryEntity"),
                ElementsAre("CUST-00001|SAR|Receive|Cash|100.0"));
    EXPECT_EQ(expectedCash(), 600);
    ASSERT_EQ(machine.printing.documents.size(), 1);
    EXPECT_THAT(textOfPdf(machine.printing.documents[0]), ContainsText("PAY-00001"));
}

TEST_F(PaymentEntries, PayingOutCreditNotesLowersTheExpectedCash)
{
    // Switched before fill() so that the ticked listing holds the credit notes.
    form.setReceiving(false);
    fill("60");
    EXPECT_EQ(form.allocatedText(), "60.00");
    submit();
    // The first note takes 50 of the 60 and this one the other 10, which moves it from -50 to -40.
    EXPECT_EQ(server.shop().sale("DUE-00005").outstanding, -40);
    EXPECT_EQ(expectedCash(), 440);
}

TEST_F(PaymentEntries, ADepositSendsItsDimensionsAndReferenceButNoInvoices)
{
    fill("10.126");
    // fill() has ticked invoices; deposit mode must leave them out of the request.
    form.setDepositMode(true);
    form.project()->setSelected(TitledItem{"PROJ-001", "Home delivery"});
    form.methods()->select(2);
    form.referenceNo()->setText("TR-7");
    form.referenceDate()->setValue(QDate(2024, 3, 5).startOfDay());
    submit();

    EXPECT_EQ(sent()["total_amount"], 10.126);
    EXPECT_EQ(sent()["reference_number"], "TR-7");
    EXPECT_EQ(sent()["reference_date"], "2024-03-05T00:00:00.000");
    EXPECT_EQ(sent()["project"], "PROJ-001");
    EXPECT_TRUE(sent()["cost_center"].is_null());
    EXPECT_TRUE(sent()["sales_invoices"].empty());
}

TEST_F(PaymentEntries, TheFirstBrokenRuleIsShownAndNothingIsSent)
{
    choose(noCreditCustomer);
    settle();
    // From here each submit() gets one rule further: no amount, then a method that needs a
    // reference, then a customer without unpaid invoices, then invoices that are listed but not
    // ticked.
    form.methods()->select(2);
    submit();
    form.amount()->edit("5");
    form.referenceNo()->setText("  ");
    submit();
    form.methods()->select(0);
    submit();
    choose(creditCustomer);
    settle();
    submit();

    EXPECT_THAT(prompts.toasts, ElementsAre(valueOf("short_paid_amount"), valueOf("reference_no_is_required"),
                                            valueOf("no_unpaid_invoices"), valueOf("invoices_allocation_is_required")));
    EXPECT_THAT(server.requests(create), IsEmpty());
}

TEST_F(PaymentEntries, ARefusedEntryCanBeSentAgain)
{
    fill("100");
    // The refusal applies to one request, so the second submit() goes through with the form still
    // filled.
    server.refuse(create, "Closed", "The period is closed");
    submit();
    EXPECT_THAT(prompts.errors, ElementsAre(ContainsText("The period is closed")));
    EXPECT_EQ(sql().count(table), 0);

    submit();
    EXPECT_EQ(sql().count(table), 1);
}

TEST_F(PaymentEntries, ABookedEntryThatCannotBeRecordedIsPrintedReportedAndNotSentAgain)
{
    fill("100");
    // The server has booked the entry by the time the insert fails. Sending again would book it
    // twice, so the second submit() must leave the ledger at one entry.
    sql().failOn("INSERT", table);
    submit();
    submit();

    EXPECT_EQ(server.shop().ledger.size(), 1);
    EXPECT_EQ(screen->printCount(), 1);
    EXPECT_THAT(prompts.errors, ElementsAre(valueOf("sale_booked_but_not_recorded")));
}

TEST_F(PaymentEntries, AnEntryInFlightIsRecordedThoughItsScreenIsTakenAway)
{
    fill("100");
    screen->submitPaymentEntry();
    // Empties the member first, so the fixture holds no pointer to the screen while the request is
    // still running.
    std::exchange(screen, nullptr)->close();
    settle();
    EXPECT_EQ(expectedCash(), 600);
}

TEST_F(PaymentEntries, AFailedListingLeavesNothingOfThePreviousCustomer)
{
    fill("100");
    server.refuse("listing", "Busy", "Try later");
    choose(companyCustomer);
    EXPECT_FALSE(screen->canSubmit());
    settle();
    EXPECT_EQ(form.invoicesError(), "Try later");
    EXPECT_EQ(listedCount(), 0);
    EXPECT_FALSE(screen->canSubmit());

    // Puts a word in place of a listed value, so that the answer arrives but cannot be read.
    server.editData("listing", [](sandbox::Json &data) { data["items"][1]["data"][0]["value"] = "much"; });
    form.getUnpaidInvoices();
    settle();
    EXPECT_EQ(form.invoicesError(), valueOf("unexpected_response_error"));

    form.getUnpaidInvoices();
    settle();
    EXPECT_EQ(form.invoicesError(), "");
    EXPECT_EQ(listedCount(), 2);
    // The amount typed earlier is kept, but the ticks are gone, so all of it is unallocated.
    EXPECT_EQ(form.unallocatedText(), "100.00");
}

TEST_F(PaymentEntries, ASupersededListingIsIgnored)
{
    server.hold("listing");
    choose(creditCustomer);
    waitUntil([&] { return server.heldCount("listing") == 1; });
    form.setReceiving(false);
    waitUntil([&] { return server.heldCount("listing") == 2; });
    // Answers the second request before the first, so the older listing arrives last. Its three
    // invoices must not replace the two credit notes.
    server.releaseNewest("listing");
    waitUntil([&] { return form.areInvoicesLoaded(); });
    server.release("listing");
    settle();
    EXPECT_EQ(listedCount(), 2);

    form.setReceiving(true);
    form.customer()->clear();
    settle();
    EXPECT_FALSE(form.areInvoicesLoaded());
}

TEST_F(PaymentEntries, ARefreshStartsAfreshUnlessItFails)
{
    fill("100");
    server.refuse("listing_metadata", "Busy", "Try later");
    screen->getMasterData();
    EXPECT_FALSE(screen->canSubmit());
    settle();
    EXPECT_THAT(prompts.toasts, ElementsAre("Try later"));
    EXPECT_TRUE(screen->canSubmit());

    screen->getMasterData();
    settle();
    EXPECT_EQ(form.amount()->text(), "");
    EXPECT_EQ(form.amount()->value(), 0);
    EXPECT_FALSE(form.customer()->hasPerson());

    server.shop().paymentMethods.clear();
    screen->getMasterData();
    settle();
    EXPECT_FALSE(screen->hasForm());
    EXPECT_EQ(screen->errorMessage(), valueOf("pos_no_payment_methods"));
}

TEST_F(PaymentEntries, OnlyWhatWasPrintedCounts)
{
    fill("100");
    server.refuse("download_document", "Gone", "Gone");
    submit();
    EXPECT_THAT(prompts.snackbars, ElementsAre(ContainsText(valueOf("invoice_pdf_download_failed"))));

    // Covers a print that is declined, one that fails and one that succeeds. The count is checked
    // before each, which proves that neither of the first two, nor the failed download above,
    // raised it.
    for (const auto &answer : {Result<bool>(false), Result<bool>(std::unexpect, "No paper"), Result<bool>(true)}) {
        EXPECT_EQ(screen->printCount(), 0);
        machine.printing.answer = answer;
        screen->printReceipt();
        settle();
    }
    EXPECT_EQ(screen->printCount(), 1);
    EXPECT_THAT(prompts.errors, ElementsAre(ContainsText("No paper")));
}

TEST_F(PaymentEntries, AReceiptWithoutAPdfIsPrintedFromItsHtml)
{
    fill("100");
    server.editData(create, [](sandbox::Json &data) {
        data["receipt"] = "<p>Thank you</p>";
        data["payment_entry_print_format_desktop"] = nullptr;
    });
    submit();
    ASSERT_EQ(machine.printing.documents.size(), 1);
    EXPECT_THAT(textOfPdf(machine.printing.documents[0]), ContainsText("Thank you"));
}
