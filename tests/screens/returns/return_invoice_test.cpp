/*
 * Takes the return of a sold invoice through the screen's stages: load, validate on the server,
 * enter refunds, create the record on the device and submit it. The fixture's open(), validate(),
 * refund() and create() are the steps in that order, and each waits for its answer except
 * refund(), which just edits. Tests then compare the device's records, stock and drawer with the
 * server's ledger. Refused, held or altered answers show what survives a failure and what is
 * undone.
 */
#include "components/stock/picking/pick_slip_preview.h"
#include "core/localizations.h"
#include "domain/events/bus_events.h"
#include "sandbox/sample/pharmacy.h"
#include "screens/returns/invoice/pos_return_invoice_controller.h"
#include "services/sale/pos_transaction_manager.h"
#include "support/printing/pdf_reading.h"
#include "support/printing/test_printer.h"
#include "support/session/test_rights.h"

namespace {

using Stage = POSReturnInvoiceController::Stage;

constexpr auto details = "get_invoice_details";
constexpr auto draft = "create_update_validate_draft_invoice";
// The sample invoice has 3 of this at 9.20, then 2 of another at 18.40, and was paid in cash.
constexpr auto firstItem = "AID-002";

struct ReturnInvoiceTest : SessionTest
{
    using SessionTest::SessionTest;

    ~ReturnInvoiceTest() override { leave(); }

    // Closing may start work that settle() finishes. The last call destroys objects handed to
    // deleteLater(), which would otherwise wait for an event loop. open() comes here first so that
    // two screens do not overlap.
    void leave()
    {
        if (screen)
            screen->close();
        settle();
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // isValidated opens the return as one the server has already checked, so create() may follow
    // without validate().
    void open(const QString &invoiceId = sandbox::sample::paidInvoice, bool isValidated = false)
    {
        leave();
        screen = makeController<POSReturnInvoiceController>(
            ReturnInvoiceArguments{session, {.id = invoiceId}, isValidated},
            POSReturnInvoiceController::Dependencies{rights.checker, printer.service, machine.desktop,
                                                     machine.directories.temporary});
        screen->load();
        settle();
    }

    void validate()
    {
        screen->validate();
        settle();
    }

    void create()
    {
        screen->createTransaction();
        settle();
    }

    // Leaves the method selected.
    void refund(int methodRow, const QString &amount)
    {
        screen->refund()->selector()->select(methodRow);
        screen->refund()->fields()->edit(amount);
    }

    CartController &table() { return *screen->cart()->table(); }
    double total() { return Money(screen->cart()->summary()->grandTotal()).amount(); }
    QStringList records() { return sql().rows("SELECT isDraft, grandTotal, changeAmount FROM POSTransactionEntity"); }
    double drawer() { return resultOf(POSTransactionManager(session).getCurrentTotalCashAmountInShift()); }
    sandbox::Sale &sold() { return server.shop().sale(sandbox::sample::paidInvoice); }

    TestRights rights{*this};
    TestPrinter printer{machine};
    std::shared_ptr<POSReturnInvoiceController> screen;
};

struct ReturnFromALowDrawer : ReturnInvoiceTest
{
    // Leaves 40 in the drawer instead of the usual 500, which is less than the 64.4 that the
    // sample invoice is worth.
    ReturnFromALowDrawer() : ReturnInvoiceTest({.openingCash = 40}) {}
};

struct ReturnAtTheSalesDesk : ReturnInvoiceTest
{
    ReturnAtTheSalesDesk() : ReturnInvoiceTest({.user = "sales", .profile = sandbox::sample::salesDesk}) {}
};

} // namespace

TEST_F(ReturnInvoiceTest, ADoublePressAndARetryMakeOneReturnAndOneRiseOfStock)
{
    // Both sold lines now hold the same item in the same unit, so the whole return adds 3 + 2 to
    // one stock.
    sold().lines[1].item = firstItem;
    sold().lines[1].unit = sold().lines[0].unit;
    const double stock = item(firstItem).quantity;
    open();
    validate();
    refund(0, "60");

    // The refusal comes after the return has been stored, so the screen stays at Created and a
    // later submission has to send the same return again.
    server.refuse(draft, "Busy", "Try again");
    screen->createTransaction();
    screen->createTransaction();
    screen->goBack();
    settle();
    ASSERT_EQ(screen->stage(), Stage::Created);
    EXPECT_FALSE(screen->isClosed());
    EXPECT_EQ(prompts.errors, QStringList{"Try again"});
    const auto refused = server.lastRequest(draft).json();

    // Neither a reload nor an edit may change what was stored: the request that follows is
    // compared key by key with the refused one.
    screen->reload();
    screen->refund()->fields()->edit("1");
    screen->submitTransaction();
    screen->submitTransaction();
    settle();
    ASSERT_EQ(screen->stage(), Stage::Submitted);
    const auto retried = server.lastRequest(draft).json();
    for (const char *key : {"local_id", "invoice", "payments", "items"})
        EXPECT_EQ(retried[key], refused[key]) << key;
    EXPECT_EQ(retried["request_approval"], true);
    ASSERT_EQ(server.shop().ledger.size(), 1u);
    // The lines are worth 3 x 9.20 + 2 x 18.40 = 64.4. With 60 refunded the change is -4.4, and
    // the drawer goes from 500 to 440.
    EXPECT_EQ(records(), QStringList{"0|64.4|-4.4"});
    EXPECT_EQ(item(firstItem).quantity, stock + 5);
    EXPECT_EQ(drawer(), 440);
    EXPECT_EQ(sale().totalPaidAmount(), 0);

    EXPECT_EQ(screen->printCount(), 1);
    screen->printReceipt();
    settle();
    EXPECT_EQ(prompts.errors.last(), valueOf("already_printed"));
    EXPECT_EQ(machine.printing.documents.size(), 1u);
}

TEST_F(ReturnInvoiceTest, EachLineIsCappedByItsOwnSoldLineAlsoAfterAValidation)
{
    sold().lines[1].item = firstItem;
    sold().lines[1].unit = sold().lines[0].unit;
    open();
    // Takes the first sold line down to nothing. After the validation row 0 is the other line, 2
    // at 18.40, which is 36.8.
    for (int step = 0; step < 3; ++step)
        table().decrement(0);
    validate();
    ASSERT_EQ(total(), 36.8);

    // Going above 2 has no effect, both here and with the 3 typed below, although 5 of the item
    // were sold in all. As nothing changes, the validation still holds.
    table().increment(0);
    table().tap(0);
    auto &editor = *screen->cart()->editor();
    editor.quantity()->setText("3");
    editor.save();
    settle();
    EXPECT_EQ(total(), 36.8);
    EXPECT_TRUE(screen->canCreate());

    // 1.5 x 18.40 is 27.6. This is a real change and so voids the validation.
    editor.quantity()->setText("1.5");
    editor.save();
    settle();
    EXPECT_EQ(total(), 27.6);
    EXPECT_FALSE(screen->canCreate());
    // The step up from 1.5 stops at the 2 that were sold and does not reach 2.5.
    table().increment(0);
    EXPECT_EQ(total(), 36.8);
}

TEST_F(ReturnInvoiceTest, WhatMayOnlyBeReturnedWholeStaysWhole)
{
    server.editData(details, [](auto &data) { data["items"][0]["allow_partial_return"] = false; });
    open();
    validate();
    table().decrement(0);
    EXPECT_EQ(total(), 64.4);
    EXPECT_TRUE(screen->canCreate());

    server.editData(details, [](auto &data) { data.update({{"has_offer", true}, {"allow_partial_return", false}}); });
    open();
    table().remove(1);
    table().tap(1);
    EXPECT_FALSE(screen->cart()->editor()->hasLine());
    EXPECT_EQ(total(), 64.4);
}

TEST_F(ReturnInvoiceTest, AnOutdatedAnswerGivesOnlyItsDraftAndAReloadVoidsTheValidation)
{
    editProfile([](POSProfileData &profile) { profile.validateOnChange = true; });
    open();
    server.hold(draft);
    table().decrement(0);
    // The first validation must be on its way before the second change, or there would be no
    // answer to outdate.
    waitUntil([this] { return server.heldCount(draft) == 1; });
    table().decrement(0);
    server.release(draft);
    settle();
    // Two of the 9.20 items are taken off 64.4. The answer to the first change alone would have
    // brought 55.2.
    EXPECT_EQ(total(), 46);
    EXPECT_TRUE(screen->canCreate());
    // The second validation reuses the draft that the first answer named, so the server holds one
    // return against this invoice.
    EXPECT_EQ(std::ranges::count(server.shop().sales, sold().id, &sandbox::Sale::returnAgainst), 1);

    screen->reload();
    settle();
    EXPECT_EQ(total(), 64.4);
    EXPECT_FALSE(screen->canCreate());
}

TEST_F(ReturnInvoiceTest, AReturnOpenedValidatedStaysSoThroughAReload)
{
    open(sandbox::sample::paidInvoice, true);
    screen->reload();
    settle();
    EXPECT_TRUE(screen->canCreate());
    EXPECT_FALSE(screen->canValidate());

    refund(0, "64.4");
    create();
    // No validation was sent, so the single request is the one that submits. It names the id the
    // screen was opened with.
    ASSERT_EQ(server.requests(draft).size(), 1u);
    EXPECT_EQ(server.lastRequest(draft).json()["invoice"], sandbox::sample::paidInvoice);
}

TEST_F(ReturnInvoiceTest, AnAnswerHoldsDespiteItsWarningButNotWithAnUnknownItem)
{
    open();
    server.editData(draft, [](auto &data) { data["items"][1]["id"] = "X-1"; });
    validate();
    EXPECT_FALSE(screen->canCreate());
    EXPECT_EQ(total(), 64.4);

    // A warning is reported but the answer still counts, unlike the unknown item above, which
    // rejects it.
    server.editData(draft, [](auto &data) { data["warning_message"] = "Sold long ago"; });
    validate();
    EXPECT_TRUE(screen->canCreate());
    EXPECT_EQ(prompts.errors, (QStringList{valueOfFormat("item_not_found_format", {"X-1"}), "Sold long ago"}));
}

TEST_F(ReturnInvoiceTest, SeveralPaymentsAreFilledInOnceOrUnderAPolicyEachAsItWasPaid)
{
    sold().payments = {{"Card", 24.4}, {"Cash", 40}};
    const auto refundsAfterTappingEveryMethod = [this](bool hasPolicy) {
        editProfile([=](POSProfileData &profile) { profile.enableReturnPolicy = hasPolicy; });
        open(sandbox::sample::paidInvoice, true);
        // Taps three methods in turn. Without a policy the first takes the full 64.4 and nothing
        // is left for the others; with one, cash gets back the 40 and card the 24.4 they had paid.
        for (int row = 0; row < 3; ++row)
            screen->refund()->selector()->select(row);
        // The refusal keeps the return on the device, where its payments can be read. goBack()
        // then discards it before the next round.
        server.refuse(draft, "Busy", "Try again");
        create();
        const auto amounts = sql().rows("SELECT paymentMethod, paidAmount FROM POSPaymentEntity WHERE paidAmount > 0");
        screen->goBack();
        return amounts;
    };
    EXPECT_EQ(refundsAfterTappingEveryMethod(false), QStringList{"Cash|64.4"});
    EXPECT_EQ(refundsAfterTappingEveryMethod(true), (QStringList{"Cash|40.0", "Card|24.4"}));
}

TEST_F(ReturnInvoiceTest, NothingIsStoredUntilEveryCheckPasses)
{
    editProfile([this](POSProfileData &profile) {
        profile.requireReturnReason = true;
        profile.itemGroupsRestrictedInReturn = {item(firstItem).itemGroup};
    });
    server.editData(details, [](auto &data) { data["customer"]["credit_limit"] = 0.0; });
    open();
    validate();
    EXPECT_TRUE(server.requests(draft).empty());
    screen->reason()->edit("Damaged");
    server.editData(draft, [](auto &data) { data["refund_limit"] = 30.0; });
    validate();

    // The checks follow one another: a restricted item without approval, then, once approved, no
    // refund entered, then 30.01 against the limit of 30. None of them may leave a record.
    create();
    rights.approves = true;
    create();
    refund(0, "30.01");
    create();
    EXPECT_EQ(prompts.toasts, (QStringList{valueOf("enter_return_reason"), valueOf("returning_item_is_restricted"),
                                           valueOf("invalid_amount")}));
    EXPECT_EQ(prompts.errors, QStringList{valueOf("enter_paid_amount")});
    EXPECT_TRUE(records().isEmpty());

    refund(0, "30");
    create();
    EXPECT_EQ(screen->stage(), Stage::Submitted);
    EXPECT_EQ(server.lastRequest(draft).json()["return_reason"], "Damaged");
}

TEST_F(ReturnInvoiceTest, RestrictedModesAreThoseOfTheInvoiceUpToWhatEachPaid)
{
    editProfile([](POSProfileData &profile) { profile.restrictModesOfPaymentInReturn = true; });
    sold().payments = {{"Card", 24.4}, {"Cash", 40}};
    open();
    validate();
    ASSERT_EQ(screen->refund()->selector()->methods()->count(), 2);
    refund(0, "24.41");
    create();
    EXPECT_EQ(prompts.toasts, QStringList{valueOf("invalid_amount")});

    refund(0, "24.4");
    refund(1, "40");
    EXPECT_EQ(screen->refund()->fields()->errorText(), "");
    create();
    EXPECT_EQ(server.shop().ledger.at(0).payments, (sandbox::Amounts{{"Card", -24.4}, {"Cash", -40}}));
}

TEST_F(ReturnFromALowDrawer, CashIsCheckedWhicheverMethodIsSelected)
{
    open();
    validate();
    // Cash is entered first and then another method is selected. The 50 must still be held against
    // the 40 in the drawer.
    refund(0, "50");
    refund(1, "14.4");
    create();
    EXPECT_EQ(prompts.errors, QStringList{valueOfFormat("refund_failed", {"50.00", "40.0"})});

    refund(0, "40");
    create();
    EXPECT_EQ(drawer(), 0);
}

TEST_F(ReturnFromALowDrawer, AReturnThatIsGivenUpAndMadeAgainCountsOnce)
{
    const double stock = item(firstItem).quantity;
    const auto prepare = [this] {
        open();
        validate();
        refund(0, "40");
    };
    prepare();
    server.refuse(draft, "Busy", "Try again");
    create();
    // Leaving before submission takes back the stored return and its rise of stock, so the second
    // attempt ends at 3 more and not 6.
    screen->goBack();
    EXPECT_TRUE(screen->isClosed());

    prepare();
    create();
    EXPECT_EQ(screen->stage(), Stage::Submitted);
    EXPECT_EQ(records().size(), 1);
    EXPECT_EQ(item(firstItem).quantity, stock + 3);
    EXPECT_EQ(drawer(), 0);
}

TEST_F(ReturnAtTheSalesDesk, AReturnAwaitingApprovalLeavesNoTraceOnTheDevice)
{
    int refreshes = 0;
    QObject listener;
    events.on<RefreshSearchInvoicesRequestedEvent>(&listener, [&](const auto &) { ++refreshes; });
    const double stock = item(firstItem).quantity;
    server.editData(details, [](auto &data) { data["customer"]["credit_limit"] = 0.0; });
    open();
    validate();
    EXPECT_FALSE(screen->refund()->isShown());
    create();
    EXPECT_TRUE(screen->isClosed());
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(records().isEmpty());
    // Stock is compared after the drafts are deleted: with no record stored there is nothing to
    // take back, so the figure must not fall.
    resultOf(POSTransactionManager(session).deleteDraftTransactions());
    EXPECT_EQ(item(firstItem).quantity, stock);
}

TEST_F(ReturnInvoiceTest, WhatCannotBeLoadedSaysWhyAndCanBeReloaded)
{
    server.answer(details, {.status = 500, .body = "<html>"});
    open();
    EXPECT_NE(screen->errorText(), "");

    server.editData(details, [](auto &data) { data["items"][1].update({{"id", "X-1"}, {"title", "Gauze"}}); });
    open();
    EXPECT_TRUE(screen->errorText().startsWith("Gauze (X-1) not found!"));

    // An altered answer lasts for one load, so the reload below gets the real invoice.
    server.editData(details, [](auto &data) { data["items"].clear(); });
    open();
    EXPECT_EQ(screen->errorText(), valueOf("pos_no_items_to_return"));
    screen->reload();
    settle();
    EXPECT_TRUE(screen->canValidate());
}

TEST_F(ReturnInvoiceTest, ThePickSlipIsTheServersOrElseTheProfilesTemplate)
{
    server.shop().set("enable_location_based_item_picking", true);
    editProfile([](POSProfileData &profile) { profile.pickSlipPrintFormatMobile = "<p>Pick</p>"; });
    open();
    validate();
    const auto print = [this] {
        screen->previewPickSlip();
        navigator.top<PickSlipPreview>()->printPickSlip();
        settle();
    };
    print();
    // With the server's document refused, the profile's template is rendered instead and one
    // snackbar reports it.
    server.refuse("download_document", "Gone", "Gone");
    print();
    ASSERT_EQ(machine.printing.documents.size(), 2u);
    EXPECT_EQ(textOfPdf(machine.printing.documents[1]).trimmed(), "Pick");
    EXPECT_EQ(prompts.snackbars.size(), 1);
}
