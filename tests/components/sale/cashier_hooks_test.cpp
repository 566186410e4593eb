/*
 * Runs a sale screen with a cashier plugged in through CashierHooks, whose facts decide whether
 * checkout sends an order, pays an advance or sells. The tests set the facts in "given", press the
 * screen's actions and then read which hooks were called, which errors were shown and what was
 * stored. The facts are read through facts(), so a change to "given" between two actions alters
 * what the next one does.
 */
#include "support/sale/test_sale.h"

using namespace sandbox::sample;
using namespace testing;

namespace {

struct RecordedCashier : Controller, CashierHooks
{
    CashierFacts facts() const override { return given; }
    bool acceptsCustomer(const POSCustomer &) override { return true; }
    Task<> sendToCashier() override { return record("send"); }
    Task<> submitCreditFacilityOrder() override { return record("credit"); }
    Task<> payPrepaymentOrder() override { return record("advance"); }
    void refreshReadyToPayOrders() override {}

    // The name is taken by value, so the coroutine keeps its own copy in its frame and does not
    // depend on the caller's temporary.
    Task<> record(QString call)
    {
        calls << call;
        co_return;
    }

    CashierFacts given{.saleType = SalesTransactionType::Cash};
    QStringList calls;
};

// RecordedCashier is the first base, so it is built before SaleTest and destroyed after it, and
// the hooks outlive what SaleTest owns. They are plugged in after openSale() because that is what
// provides the screen.
struct Dispensary : RecordedCashier, SaleTest
{
    Dispensary() : SaleTest({.profile = dispensary})
    {
        openSale();
        screen->context().plugIn(*this, *this);
    }
};

TEST_F(Dispensary, CheckoutMakesAnOrderFirstAndThenPaysIt)
{
    add(paracetamol);
    given.saleType.reset();
    validate();
    EXPECT_THAT(takeErrors(), ElementsAre(valueOf("select_transaction_type")));

    // With no order yet, starting the checkout sends the sale to the cashier and does not open the
    // payment step.
    given.saleType = SalesTransactionType::Cash;
    validate();
    screen->startCheckout();
    EXPECT_THAT(RecordedCashier::calls, ElementsAre("send"));
    EXPECT_FALSE(status().hasCheckedOut());

    // Once the facts name an order, the same checkout goes through and the submission carries that
    // order in sales_order.
    given.orderId = *sale().invoiceId;
    checkOut();
    create();
    EXPECT_EQ(submissions().at(0)["sales_order"], given.orderId->toStdString());
    // The invoice and the delivery note.
    EXPECT_THAT(machine.printing.documents, SizeIs(2));
}

TEST_F(Dispensary, AnAdvanceIsPaidInPlaceOfTheSaleAndNothingRunsMeanwhile)
{
    add(paracetamol);
    given = {.orderId = "SO-1", .hasPrepaymentRequest = true, .isPayingAdvance = true, .canValidate = false};
    checkOut();
    create();
    // The second create() finds the cashier busy and adds no second "advance"; going back is
    // refused as well.
    given.isBusy = true;
    create();
    screen->goBack();
    EXPECT_THAT(RecordedCashier::calls, ElementsAre("advance"));
    EXPECT_THAT(records(), IsEmpty());
    EXPECT_FALSE(rules().canClear() || screen->isClosed());
    // A busy cashier turns canClear off, but clearWithoutAsking() does not depend on that rule and
    // still succeeds.
    EXPECT_TRUE(resultOf(screen->clearWithoutAsking()));
}

TEST_F(Dispensary, ATapOnTheLockedCartGivesEachReasonInTurn)
{
    const QString noCustomer = valueOf("select_customer_first");
    const QString readOnly = valueOf("prepaid_orders_read_only");
    // The errors are compared in order: a missing customer comes before the read-only reason, and
    // a locked cart with neither reason gives no message.
    struct Case
    {
        bool hasCustomer;
        CashierFacts facts;
        QStringList errors;
    };
    // An approved invoice locks the cart too, but it is no prepaid order.
    for (const auto &[hasCustomer, facts, errors] :
         {Case{true, {.orderId = "SO-1", .isReadOnlyCart = true}, {readOnly}},
          {false, {.orderId = "SO-1", .hasPrepaymentRequest = true, .isReadOnlyCart = true}, {noCustomer, readOnly}},
          {true, {.hasApprovedInvoice = true, .isReadOnlyCart = true}, {}},
          {false, {.hasApprovedInvoice = true, .isReadOnlyCart = true}, {noCustomer}},
          {false, {}, {noCustomer}},
          {true, {}, {}}}) {
        SCOPED_TRACE(errors.join(", ").toStdString());
        given = facts;
        sale().customer = hasCustomer ? session->profileData().defaultCustomer : std::nullopt;
        screen->explainLockedCart();
        settle();
        EXPECT_EQ(takeErrors(), errors);
    }
}

TEST_F(Dispensary, AnOrderIsNotPaidOffline)
{
    // The switch takes the sale offline, where paying an order is refused before anything is
    // stored.
    switchMode();
    add(paracetamol);
    given.orderId = "SO-1";
    checkOut();
    create();
    EXPECT_THAT(takeErrors(), ElementsAre(valueOf("document_checkout_online_only")));
    EXPECT_THAT(records(), IsEmpty());
}

} // namespace
