/*
 * Drives the lost-sale form from the cart to the server's record of it, and its item search
 * against the local database. The fixture opens the form on the sale's cart and keeps it in a
 * shared pointer, so tests can still read it after it closes. Server replies are held or refused
 * to look at the form while a request is under way and after a failure. Tests call open() first,
 * then edit, then press() or submit().
 */
#include "components/stock/loss_of_sales/loss_of_sale_cubit.h"
#include "components/stock/stock_dialogs.h"
#include "core/localizations.h"
#include "sandbox/sample/pharmacy.h"
#include "support/base/captured_log.h"
#include "support/session/test_session.h"

#include <latch>

namespace {

using namespace sandbox::sample;

constexpr auto create = "create_loss_of_sale";

struct LossOfSale : SessionTest
{
    void open()
    {
        showLossOfSalesConversion(session, sale().cart);
        form = navigator.top<LossOfSaleCubit>();
        waitUntil([&] { return !form->isLoading(); });
    }

    // Does not wait for the reply, so a test that holds the request can act on the form while it
    // is still being sent.
    void press()
    {
        form->submitButton()->press();
        clock.advance(500ms);
    }

    // Also waits until the button can be pressed again.
    void submit()
    {
        press();
        settle();
        clock.advance(2s);
    }

    std::shared_ptr<LossOfSaleCubit> form;
};

TEST_F(LossOfSale, SendsTheEditedLinesOnceAndLeavesTheCartAlone)
{
    const CapturedLog log;
    const auto line = addLine(paracetamol, 2.5);
    open();
    // Steps go down by one and stop above zero: 2.5, 1.5, 0.5, and the third press leaves 0.5.
    for (int presses = 0; presses < 3; ++presses)
        form->decreaseQuantity(0);
    // The medicine is already on the first line, so this adds nothing and tells the user instead.
    form->addItem(item(paracetamol));
    EXPECT_THAT(prompts.toasts, testing::ElementsAre(valueOf("item_already_added")));
    form->addItem(item(ibuprofen));
    form->increaseQuantity(1);
    form->selectReason(0);
    // 0.5 x 11.50 + 2 x 23.00 = 5.75 + 46.00 = 51.75.
    EXPECT_EQ(form->totalAmount(), "51.75 SAR");

    // While the reply is held, a second press, a removal and going back must all be without
    // effect; otherwise the form could differ from what was sent, or be sent twice.
    server.hold(create);
    press();
    press();
    form->removeItem(0);
    form->goBack();
    EXPECT_EQ(form->lines()->count(), 2);
    EXPECT_FALSE(form->isClosed());
    server.release(create);
    settle();

    EXPECT_TRUE(form->isClosed());
    ASSERT_EQ(server.requests(create).size(), 1);
    EXPECT_EQ(server.lastRequest(create).json(), Json::parse(R"({
        "items": [{"item": "MED-001", "qty": 0.5, "rate": 11.5}, {"item": "MED-002", "qty": 2.0, "rate": 23.0}],
        "reason": "Out of Stock", "description": "", "customer": "Walk-in Customer"})"));
    // The form edits its own quantities: the cart line still has 2.5 although 0.5 was sent.
    EXPECT_EQ(line->enteredQuantity, 2.5);
    EXPECT_THAT(log.text().toStdString(), testing::HasSubstr("INFO Loss Of Sales Cubit Loss Of Sales cubit Closed"));
}

TEST_F(LossOfSale, NeedsAReasonAndALineOrADescriptionAndKeepsThemAfterARefusal)
{
    open();
    form->selectReason(0);
    form->clearReason();
    EXPECT_FALSE(form->canSubmit());
    form->selectReason(0);
    form->setReasonText("something else");
    // An index of -1 means that no entry was picked, so the typed text gives way to the reason
    // chosen before.
    form->selectReason(-1);
    EXPECT_EQ(form->reasonText(), "Out of stock");

    // With no lines, a description is required, and one of spaces counts as none. The check comes
    // before any request.
    form->setDescription("  ");
    submit();
    EXPECT_THAT(prompts.toasts, testing::ElementsAre(valueOf("enter_loss_of_sale_description")));
    EXPECT_TRUE(server.requests(create).empty());

    form->setDescription(" A cane ");
    form->clearCustomer();
    server.refuse(create, "Closed", "The books are closed.");
    submit();
    EXPECT_EQ(form->submitError(), "The books are closed.");
    // A refusal without a message falls back to the general error text, so the user never sees a
    // blank failure.
    server.refuse(create, "Closed", "");
    submit();
    EXPECT_EQ(form->submitError(), valueOf("error"));
    EXPECT_FALSE(form->isClosed());

    // Each refusal above served one request, so this attempt gets through with the reason and
    // description kept from before. The description goes out trimmed, and the cleared customer as
    // null rather than as the walk-in one.
    submit();
    EXPECT_EQ(server.lastRequest(create).json(),
              Json::parse(R"({"items": [], "reason": "Out of Stock", "description": "A cane", "customer": null})"));
    EXPECT_EQ(server.shop().lostSales.size(), 1);
}

TEST_F(LossOfSale, EnterRightAfterABarcodeAddsThatItemAndNotAnEarlierSuggestion)
{
    open();
    LossItemSearch &search = *form->itemSearch();
    search.search(naproxen);
    settle();
    EXPECT_EQ(search.ids(), QStringList{naproxen});

    search.search("6281000000014");
    // Comes before the barcode's search has answered, while naproxen is still the earlier
    // suggestion. The pick has to wait for the new result.
    search.pickHighlighted();
    settle();
    EXPECT_EQ(form->lines()->value(0, "itemId"), paracetamol);
    EXPECT_EQ(search.text(), "");
}

// Keystrokes that come while the database is busy leave only the search for the last of them to answer, and the
// searches that it stopped are no failure.
TEST_F(LossOfSale, OnlyTheSearchForTheLastKeystrokeAnswersAndTheStoppedOnesAreNoFailure)
{
    const CapturedLog log;
    open();
    LossItemSearch &search = *form->itemSearch();
    std::latch released(1);
    // Occupies the database until the latch opens, so that the three searches pile up behind it.
    auto busy = session->dbController().database().write([&released](Connection &) { released.wait(); });
    for (const QString &text : {QString("n"), QString("na"), QString(naproxen)})
        search.search(text);
    released.count_down();
    // The job holds a reference to the latch, so it must have ended before the test leaves this
    // scope.
    resultOf(std::move(busy));
    settle();
    EXPECT_EQ(search.ids(), QStringList{naproxen});
    EXPECT_TRUE(prompts.toasts.isEmpty());
    EXPECT_FALSE(log.text().contains("The item search failed"));
}

} // namespace
