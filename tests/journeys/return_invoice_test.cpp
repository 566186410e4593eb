/*
 * Plays a partial return of a paid invoice through the user interface against a sandbox server, in
 * landscape and in portrait. Both tests note the local stock, let the fixture find the invoice and
 * cut the return down to two pieces, then complete it and compare the server's ledger and the
 * stock with what was noted. One has its first submission refused and repeats it; the other waits
 * for an approval between sending and completing.
 */
#include "components/orders/return_invoice_arguments.h"
#include "sandbox/sample/pharmacy.h"
#include "services/sale/pos_transaction_manager.h"
#include "services/session/pos_session.h"
#include "storage/items/item_repository.h"
#include "support/app/pos_journey.h"

namespace {

constexpr auto draft = "create_update_validate_draft_invoice";

struct ReturnInvoiceJourney : InVariants<PosJourney>
{
    // Of the sample invoice's first line, which sold 3 at 9.20.
    double stock()
    {
        const auto items = session()->dbController().getPOSItemRepository();
        return resultOf(items.tryGetById(session()->profileData().priceList, "AID-002"))->quantity;
    }

    void findTheInvoiceAndReturnTwoPieces()
    {
        ui().click("filter");
        ui().fill("invoice_number", sandbox::sample::paidInvoice);
        ui().click("done");
        ui().waitFor([this] { return ui().count("invoiceCard") == 1; }, "the one invoice");
        ui().click("invoiceCard/return");

        // A quantity of 0 takes the second line out, so that only the first is returned.
        ui().click("cartLine[1]");
        ui().fill("lineQuantity", "0");
        ui().click("saveLine");
        ui().waitFor([this] { return ui().count("cartLine") == 1; }, "one line");
        if (isLandscape()) {
            // One press takes the 3 sold pieces to 2, the same quantity that portrait types in;
            // either way 2 x 9.20 = 18.40 is refunded.
            ui().click("cartLine/minus");
        } else {
            ui().click("cartLine");
            ui().fill("lineQuantity", "2");
            ui().click("saveLine");
        }
    }
};

} // namespace

IN_BOTH_LAYOUTS(ReturnInvoiceJourney);

TEST_P(ReturnInvoiceJourney, PartOfAnInvoiceIsRefundedInCashAtTheSecondAttempt)
{
    enter(Routes::invoiceSearch);
    const double before = stock();
    findTheInvoiceAndReturnTwoPieces();
    ui().click("validate");
    ui().click("paymentMethod[0]");
    EXPECT_EQ(ui().text("amountPaid"), "18.40");
    EXPECT_EQ(ui().focusedName(), "amountPaid");

    ui().waitFor([this] { return ui().item("create")->isEnabled(); }, "the validation");
    server.refuse(draft, "Busy", "Try again");
    ui().click("create");
    ui().click("ok");
    // Read from the refused request. The ledger entry must carry the same id, which shows that the
    // second attempt repeats this return and does not start another.
    const std::string localId = server.lastRequest(draft).json()["local_id"];
    ui().click("submit");
    ui().waitForText(valueOf("reprint"));

    ASSERT_EQ(server.shop().ledger.size(), 1u);
    EXPECT_EQ(server.shop().ledger[0].localId, localId);
    EXPECT_EQ(server.shop().ledger[0].payments, (sandbox::Amounts{{"Cash", -18.4}}));
    EXPECT_EQ(stock(), before + 2);
    ui().click(isLandscape() ? "back" : "close");
    ui().waitForView("POSInvoiceListScreen");
}

TEST_P(ReturnInvoiceJourney, TheStockWaitsUntilAnApprovedReturnIsCompleted)
{
    till.profile = sandbox::sample::dispensary;
    server.shop().set("enable_return_policy", true);
    server.shop().set("require_return_reason", true);
    enter(Routes::invoiceSearch);
    const double before = stock();
    findTheInvoiceAndReturnTwoPieces();
    ui().fill("returnReason", "Damaged");
    ui().click("validate");
    EXPECT_FALSE(ui().has("amountPaid"));
    ui().click("create");
    ui().click("ok");
    ui().waitForView("POSInvoiceListScreen");
    // Clears the local drafts while the return still waits for its approval; the stock must stay
    // as it was before.
    resultOf(POSTransactionManager(session()).deleteDraftTransactions());
    EXPECT_EQ(stock(), before);

    // The invoice id comes from the request itself, so that the approval is set on the very return
    // just sent.
    const std::string id = server.lastRequest(draft).json()["invoice"];
    server.shop().sale(id).approval = sandbox::approved;
    // Only the landscape sales screen has the paid list.
    if (isLandscape()) {
        enter(Routes::sales);
        ui().click("returnsTab");
        ui().click("paidInvoices/return");
    } else {
        open(Routes::returnInvoice, ReturnInvoiceArguments{session(), {.id = QString::fromStdString(id)}, true});
    }
    ui().waitForView("POSReturnInvoiceScreen");
    ui().click("paymentMethod[0]");
    EXPECT_EQ(ui().text("returnReason"), "Damaged");
    // The reopened return keeps its reason and cannot be validated again; it only has to be paid
    // and created.
    EXPECT_FALSE(ui().item("validate")->isEnabled());
    ui().click("create");
    ui().waitForText(valueOf("reprint"));

    ASSERT_EQ(server.shop().ledger.size(), 1u);
    EXPECT_EQ(server.shop().ledger[0].document, id);
    EXPECT_EQ(server.shop().ledger[0].total, -18.4);
    ui().click("back");
    ui().waitForView(isLandscape() ? "SalesTransactionScreen" : "POSInvoiceListScreen");
    EXPECT_EQ(stock(), before + 2);
}
