/*
 * Checks what happens to a sale when the cashier loads a stored order or invoice by its id, then
 * pays, stops or returns it. The tests load through the fixture, drive checkout and payment on the
 * screen, and compare the sale, the sandbox server's shop and the cash in the local shift. A load
 * comes before checkout, and work in flight is settled before results are read, except where a
 * test presses again or closes on purpose. The last test needs no session: it runs LoadedOrder's
 * validation rule over a table.
 */
#include "cashier_fixture.h"

#include "components/orders/return_invoice_arguments.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct CashDesk : CashierTest
{
    CashDesk() : CashierTest(sample::cashDesk) {}

    // Stops short of creating the payment, so a test decides for itself whether to press once,
    // press twice or close the screen halfway.
    void enterAdvance(const QString &amount)
    {
        loadOrder(prepaymentOrder);
        screen->startCheckout();
        pay("Cash", amount);
    }
};

struct ApprovedInvoice : CashierTest
{
    ApprovedInvoice() : CashierTest(sample::mainCounter) {}
};

TEST_F(CashDesk, AnOrderIsLoadedReadOnlyAndPaidUnderItsOwnId)
{
    loadOrder(sample::readyOrder);
    // Taken from the server's own sale before paying, so the cart and the shift are both measured
    // against the same figure.
    const double total = server.shop().sale(sample::readyOrder).grandTotal;
    EXPECT_EQ(sale().cart.lines().size(), 2);
    EXPECT_EQ(sale().cart.grandTotal(), total);
    EXPECT_EQ(sale().selectedCustomerId(), sample::noCreditCustomer);
    EXPECT_EQ(screen->details()->salesPersonId(), "SP-001");
    EXPECT_TRUE(rules().isReadOnly());

    checkOut();
    create();

    ASSERT_EQ(submissions().size(), 1);
    // Both fields carry the order's id: the payment books the order itself and no new invoice id
    // is made up.
    EXPECT_EQ(submissions()[0]["sales_order"], sample::readyOrder);
    EXPECT_EQ(submissions()[0]["invoice"], sample::readyOrder);
    EXPECT_EQ(server.shop().ledger.size(), 1);
    EXPECT_DOUBLE_EQ(cashInShift(), 500 + total);
}

TEST_F(CashDesk, NothingOfTheLastOrderSurvivesAnotherLoadNorAFailedOne)
{
    // Gives the first order a discount that the next one lacks. Without it, the check for 0 below
    // could not show that a discount was carried over.
    server.shop().sale(sample::readyOrder).discountPercent = 5;
    loadOrder(sample::readyOrder);
    validate();
    ASSERT_TRUE(status().isValidated());

    // Loaded without the fixture's read-only option, yet the rules still come out read-only.
    loadOrder(prepaidOrder, {});
    EXPECT_FALSE(status().isValidated());
    EXPECT_EQ(sale().cart.discountPercent(), 0);
    EXPECT_EQ(screen->details()->salesPersonId(), std::nullopt);
    EXPECT_TRUE(rules().isReadOnly());
    EXPECT_EQ(facts().saleType, SalesTransactionType::Prepayment);

    // The second item now has an id that the load cannot find. The whole load must fail: no lines,
    // invoice id, order id or read-only rule may stay behind from either order.
    server.editData("get_order_details",
                    [](auto &data) { data["items"][1].update({{"id", "ELSEWHERE"}, {"title", "Gauze"}}); });
    loadOrder(sample::readyOrder);
    EXPECT_THAT(takeErrors(), ElementsAre(valueOfFormat("returned_item_not_found", {"Gauze", "ELSEWHERE"})));
    EXPECT_TRUE(sale().cart.isEmpty());
    EXPECT_EQ(*sale().invoiceId, std::nullopt);
    EXPECT_EQ(facts().orderId, std::nullopt);
    EXPECT_FALSE(rules().isReadOnly());
}

TEST_F(CashDesk, AnOrderIsNotPaidOffline)
{
    switchMode();
    loadOrder(sample::readyOrder);
    screen->startCheckout();
    create();

    // Loading, checkout and creation all run, but only one error may show, and no local record may
    // remain.
    EXPECT_THAT(takeErrors(), ElementsAre(valueOf("document_checkout_online_only")));
    EXPECT_THAT(records(), IsEmpty());
}

TEST_F(CashDesk, AStoredSaleIsNotReplacedByAnotherOrder)
{
    loadOrder(sample::readyOrder);
    checkOut();
    // The failed answer leaves the sale on the screen as created. Loading another order at that
    // point must change nothing, or the stored sale would be lost from view.
    server.answer(draftInvoiceOperation, {.status = 500, .body = "<html>"});
    create();

    loadOrder(prepaidOrder);

    EXPECT_TRUE(status().isCreated());
    EXPECT_EQ(facts().orderId, sample::readyOrder);
}

TEST_F(CashDesk, AnAdvanceIsPaidOnceHoweverOftenItIsPressedAndTheRestLater)
{
    enterAdvance("40");
    // Not settled, so the press in create() arrives while the first request is still running. Only
    // one request may reach the server.
    screen->createTransaction();
    create();

    EXPECT_EQ(countOf("pay_prepayment_request"), 1);
    EXPECT_THAT(prompts.toasts, ElementsAre(valueOf("advance_paid_successfully")));
    EXPECT_TRUE(sale().cart.isEmpty());
    EXPECT_EQ(cashInShift(), 540);

    loadOrder(prepaymentOrder);
    checkOut();
    create();

    EXPECT_THAT(takeErrors(), IsEmpty());
    EXPECT_EQ(server.shop().ledger.size(), 2);
    // The advance of 40 counts towards the total and is not added to it: the second payment brings
    // in the total less 40, and the shift ends at 500 plus the total.
    EXPECT_DOUBLE_EQ(cashInShift(), 500 + server.shop().sale(prepaymentOrder).grandTotal);
}

TEST_F(CashDesk, AnAdvanceNeedsExactlyOneMethodAndTheServersConsent)
{
    // An amount of 0 counts as no method, and Cash 10 with Card 5 counts as two. Each try is
    // refused with the same message, hence two copies of it.
    enterAdvance("0");
    create();
    pay("Cash", "10");
    pay("Card", "5");
    create();
    EXPECT_EQ(takeErrors(), QStringList(2, valueOf("select_one_payment_method_error_message")));

    // Setting Card back to 0 leaves Cash as the one method, so this try gets past the method check
    // and fails on the amount. The screen stays in the advance, ready for another amount.
    pay("Card", "0");
    pay("Cash", "99999");
    create();
    EXPECT_THAT(takeErrors(), ElementsAre(ContainsText("cannot be paid")));
    EXPECT_TRUE(status().isPayingAdvance());
    EXPECT_EQ(cashInShift(), 500);
}

TEST_F(CashDesk, AnAdvanceThatCannotBeRecordedIsNotOfferedAgain)
{
    enterAdvance("40");
    // The server has taken the advance by the time the local insert fails. The cart is cleared all
    // the same, because a sale left on the screen would invite a second payment.
    sql().failOn("INSERT", "POSPaymentEntryEntity");
    create();

    EXPECT_THAT(takeErrors(), ElementsAre(valueOf("advance_paid_but_failed_to_save")));
    EXPECT_TRUE(sale().cart.isEmpty());
}

TEST_F(CashDesk, AnAdvanceInFlightIsRecordedThoughTheScreenCloses)
{
    enterAdvance("40");
    screen->createTransaction();
    // Closed while the request is still running. The money is taken either way, so recording it
    // must not depend on an open screen.
    screen->close();
    settle();

    EXPECT_EQ(cashInShift(), 540);
}

TEST_F(CashDesk, StoppingAsksFirstAndShowsAFailure)
{
    loadOrder(sample::readyOrder);
    // The order is stopped only after the question is answered with yes. With no, close_order is
    // never sent.
    const auto stop = [&](const QString &id, bool confirms) {
        cashier->stopOrder(id);
        answer(confirms);
        settle();
    };
    stop(sample::readyOrder, false);
    EXPECT_EQ(countOf("close_order"), 0);

    // An unknown id fails on the server, and that failure must not clear the order that is loaded.
    stop("SO-99999", true);
    EXPECT_EQ(takeErrors().size(), 1);
    EXPECT_FALSE(sale().cart.isEmpty());

    // Forgets the earlier requests, so the count of search_orders below covers this stop alone.
    server.clearRequests();
    stop(sample::readyOrder, true);
    EXPECT_EQ(server.shop().sale(sample::readyOrder).status, sandbox::Sale::Status::Closed);
    EXPECT_TRUE(sale().cart.isEmpty());
    EXPECT_EQ(countOf("search_orders"), 1);
}

TEST_F(CashDesk, AnApprovedReturnIsCompletedOnItsScreenAndTheListIsReadAgain)
{
    std::optional<ReturnInvoiceArguments> opened;
    // Stands in for the return screen: it keeps the arguments and pushes an empty page, which the
    // test can close later.
    navigator.namedPages = [&](QString, std::any arguments) {
        opened = std::any_cast<ReturnInvoiceArguments>(arguments);
        return navigator.push({"ReturnScreen", makeController<Controller>()});
    };
    // The tab decides which list is read again after the return: with Paid it is the invoices, and
    // the orders are left alone.
    cashier->panel()->updateSelectedTab(CashierPanel::Tab::Paid);
    cashier->completeReturn({.id = "SINV-00099"});
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->invoice.id, "SINV-00099");
    EXPECT_TRUE(opened->isValidated);

    navigator.closeAll();
    settle();
    EXPECT_EQ(countOf("search_invoices"), 1);
    EXPECT_EQ(countOf("search_orders"), 0);
}

TEST_F(ApprovedInvoice, IsValidatedUnderItsIdAndCountedOnceInTheShift)
{
    choose(sample::overdueCustomer);
    add(sample::paracetamol, 2);
    checkOut();
    // Read while the sale is still on the screen, as the later steps find the invoice by this id.
    const QString id = sale().invoiceId->value();
    // The answer is queued before create(), because this customer's sale raises a question on the
    // way.
    prompts.answers = {true};
    create();
    // Plays the part of the approver by changing the sale directly on the server.
    server.shop().sale(id.toStdString()).approval = sandbox::approved;
    editProfile([](POSProfileData &profile) { profile.validateOnChange = true; });

    cashier->loadApprovedInvoice(id);
    settle();
    EXPECT_TRUE(rules().isReadOnly());
    EXPECT_TRUE(status().isValidated());
    EXPECT_EQ(server.lastRequest(draftInvoiceOperation).json()["invoice"], id.toStdString());
    checkOut();
    create();

    EXPECT_EQ(server.shop().ledger.size(), 1);
    EXPECT_THAT(records(), ElementsAre("synced"));
    // Two packs of paracetamol come to 23, so the shift holds 500 + 23. A second count would give
    // 546.
    EXPECT_EQ(cashInShift(), 523);

    server.editData("get_invoice_details", [](auto &data) { data["items"][0]["id"] = "ELSEWHERE"; });
    cashier->loadApprovedInvoice(id);
    settle();
    EXPECT_THAT(takeErrors(), ElementsAre(ContainsText("ELSEWHERE")));
    EXPECT_FALSE(rules().isReadOnly());
}

TEST(LoadedOrder, CanBeValidatedOnlyWhenItsRestIsDue)
{
    // A null status means that there is no prepayment request at all, which differs from a request
    // with some status.
    const auto canValidate = [](const char *status, bool isCreditFacility) {
        LoadedOrder order{.isCreditFacility = isCreditFacility};
        if (status)
            order.prepaymentRequest = {.status = status};
        return order.canValidate();
    };
    // On credit, only a paid advance allows validation. In cash, it is also allowed without a
    // request or once the rest is requested, but not while the advance is due or after the
    // payment.
    const struct
    {
        const char *status;
        bool inCash, onCredit;
    } cases[] = {{nullptr, true, false},
                 {"Request Prepayment", false, false},
                 {"Prepayment Paid", true, true},
                 {"Request Payment", true, false},
                 {"Payment Paid", false, false}};
    for (const auto &[status, inCash, onCredit] : cases) {
        EXPECT_EQ(canValidate(status, false), inCash) << status;
        EXPECT_EQ(canValidate(status, true), onCredit) << status;
    }
}

} // namespace
