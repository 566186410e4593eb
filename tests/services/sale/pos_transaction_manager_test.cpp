/*
 * Follows sale records through validation, storing, submission, approval, holding and clearing
 * against a sandbox server. Most tests store a draft, submit it and then compare views that have
 * to agree: the flags in the local table, the server's ledger and the stock count. Records and
 * submissions are both built from the fixture's current cart, so lines and payments have to be
 * added before either is made.
 */
#include "services/sale/pos_transaction_manager.h"

#include "core/localizations.h"
#include "sandbox/sample/pharmacy.h"
#include "support/session/test_session.h"

using namespace testing;
using namespace sandbox::sample;

namespace {

// Validation and submission both go through this operation, so refusing it makes a submission
// fail.
constexpr auto draftInvoice = "create_update_validate_draft_invoice";

struct TransactionManager : SessionTest
{
    // Two packs for 23.00 in cash, priced by the server and stored as a draft.
    POSTransaction storedSale(const QString &customerId = walkIn)
    {
        addLine(paracetamol, 2);
        sale().selectPaymentMethod("Cash");
        sale().updatePaymentAmount(23);
        const auto draft = resultOf(transactions.validateTransaction(sale().cart, {.customerId = customerId}));
        auto record = newRecord(TransactionType::Sales, customerId);
        // Ties the local record to the draft the server has just stored. The retry test relies on
        // this when it expects the ledger's document to carry the same id.
        record.serverId = draft.value().data.invoiceId;
        return resultOf(transactions.createTransaction(record));
    }

    POSTransaction newRecord(TransactionType type, const QString &customerId = walkIn)
    {
        return transactions.newRecord(type, sale().cart, customer(customerId).toTitledItem(), sale().payments());
    }

    ApiResult<DraftInvoiceOut> submit(const POSTransaction &record, const TransactionRequest &request = {},
                                      WhileAwaitingApproval pending = WhileAwaitingApproval::Keep)
    {
        return resultOf(transactions.submitTransaction(record, sale().cart, request, pending));
    }

    // "draft|synced|failed" of each record.
    QStringList marks() { return sql().rows("SELECT isDraft, isSynced, hasFailed FROM POSTransactionEntity"); }
    sandbox::Json sent() const { return server.lastRequest(draftInvoice).json(); }

    POSTransactionManager transactions{session};
    // Held by reference, so bookings made during a test show up here without fetching the ledger
    // again.
    const std::vector<sandbox::Booking> &ledger = server.shop().ledger;
};

} // namespace

TEST_F(TransactionManager, ValidationSendsTheCartAsItWasAndStoresNothing)
{
    addLine(ibuprofen);
    addLine(paracetamol, 3);
    sale().cart.setDiscountPercent(3.3);
    auto validation = transactions.validateTransaction(
        sale().cart, {.customerId = creditCustomer,
                      .returnedInvoiceId = paidInvoice,
                      .payments = {{"Cash", 60}, {"Card", 40}},
                      .salesPersonId = resultOf(transactions.getSalesPersons()).at(0).id,
                      .dueDate = QDate(2031, 4, 5)});
    // The cart is reset before the answer is awaited. The body must still hold both lines, so
    // validation has to take what it needs from the cart up front.
    session->resetCurrentTransaction(true);

    EXPECT_EQ(resultOf(std::move(validation)).value().data.grandTotal, 55.6);
    const auto body = sent();
    // Payments of 60 and 40 make 100, and 100 less the total of 55.6 leaves 44.4.
    EXPECT_EQ(body["change_amount"], 44.4);
    EXPECT_EQ(body["items"][0]["id"], ibuprofen);
    EXPECT_EQ(body["items"][1]["quantity"], 3);
    EXPECT_EQ(body["device_id"], "test-device");
    EXPECT_EQ(body["due_date"], "2031-04-05");
    EXPECT_EQ(body["sales_persons"][0]["allocated_percentage"], 100);
    EXPECT_TRUE(body["returned_invoice_id"].is_null());
    EXPECT_THAT(marks(), IsEmpty());
    EXPECT_THAT(ledger, IsEmpty());
}

TEST_F(TransactionManager, ARetryAfterARefusalOrNoAnswerIsTheSameSale)
{
    const auto record = storedSale();
    server.refuse(draftInvoice, "Locked", "Try again");
    EXPECT_EQ(submit(record).error().message, "Try again");
    EXPECT_THAT(marks(), ElementsAre("1|0|1"));

    // An error status with a body that is not JSON must end like a refusal: the record stays an
    // unsynced draft marked as failed, ready to be sent again.
    server.answer(draftInvoice, {.status = 500, .body = "<html>"});
    EXPECT_FALSE(submit(record));
    EXPECT_THAT(marks(), ElementsAre("1|0|1"));

    // The request names another customer and a card payment, but the ledger is expected to show
    // the walk-in customer and 23 in cash: what the record stored wins over what a retry passes.
    EXPECT_TRUE(submit(record, {.customerId = creditCustomer, .payments = {{"Card", 1}}}));
    EXPECT_THAT(marks(), ElementsAre(ContainsText("0|1|")));
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0].localId, record.transactionId->toStdString());
    EXPECT_EQ(ledger[0].document, record.serverId->toStdString());
    EXPECT_EQ(ledger[0].customer, walkIn);
    EXPECT_EQ(ledger[0].payments.at("Cash"), 23);
    // Three submissions of two packs take stock from 500 to 498 once, not once per attempt.
    EXPECT_EQ(item(paracetamol).quantity, 498);
}

TEST_F(TransactionManager, ASubmissionGetsItsMarkAfterItsScreenHasGone)
{
    const auto record = storedSale();
    // The manager and the record copy are temporaries, destroyed at the end of this statement
    // while the submission may still be running. The submission must therefore own what it needs,
    // and it also has to outlast the cart reset and the closed session below.
    auto submission = POSTransactionManager(session).submitTransaction(POSTransaction(record), sale().cart);
    session->resetCurrentTransaction(true);
    manager()->closeSession();

    EXPECT_TRUE(resultOf(std::move(submission)));
    EXPECT_THAT(marks(), ElementsAre("0|1|0"));
}

TEST_F(TransactionManager, ABookedSaleWhoseMarkCannotBeWrittenSucceedsSurvivesAClearAndIsMarkedLater)
{
    const auto record = storedSale();
    // Makes updates of the record table fail, so the server books the sale but the local flags
    // cannot follow. The submission still counts as a success and the cashier sees an error prompt
    // instead.
    sql().failOn("UPDATE", "POSTransactionEntity");

    EXPECT_TRUE(submit(record));
    EXPECT_THAT(prompts.errors, ElementsAre(valueOf("sale_booked_but_not_recorded")));
    // The row still looks like a draft here, yet clearing must spare it because the sale is
    // booked. A second manager does the clearing, so that knowledge cannot live just in the one
    // that submitted.
    resultOf(POSTransactionManager(session).deleteDraftTransactions());
    sql().stopFailing();
    EXPECT_THAT(marks(), ElementsAre("0|1|0"));
}

TEST_F(TransactionManager, AnInvoiceThatIsApprovedAndPaidLaterCountsOnce)
{
    auto record = storedSale(overdueCustomer);
    // Without a request for approval, the server's answer leaves the record a plain draft, with no
    // failure mark. Asking for approval in the next submission turns it into a synced one.
    EXPECT_TRUE(submit(record).value().data.approval.requiresApproval);
    EXPECT_THAT(marks(), ElementsAre("1|0|0"));
    EXPECT_TRUE(submit(record, {.requestApproval = true}));
    EXPECT_THAT(marks(), ElementsAre("0|1|0"));

    server.shop().sale(record.serverId->toStdString()).approval = sandbox::approved;
    auto payment = newRecord(TransactionType::Sales, overdueCustomer);
    // Sharing the server id makes this second record a payment of the same invoice. One ledger
    // entry, one local row, 498 packs and 23 more in cash show that nothing is counted twice.
    payment.serverId = record.serverId;
    EXPECT_TRUE(submit(resultOf(transactions.createTransaction(payment))));

    EXPECT_EQ(ledger.size(), 1u);
    EXPECT_THAT(marks(), ElementsAre("0|1|0"));
    EXPECT_EQ(item(paracetamol).quantity, 498);
    EXPECT_EQ(resultOf(transactions.getCurrentTotalCashAmountInShift()), 523);
}

TEST_F(TransactionManager, ARecordThatIsDiscardedWhileAwaitingApprovalGivesItsStockBackOnce)
{
    const auto record = storedSale(overdueCustomer);
    // Discard removes the local record once approval has been requested, where the default of Keep
    // leaves it stored.
    EXPECT_TRUE(submit(record, {.requestApproval = true}, WhileAwaitingApproval::Discard));
    EXPECT_THAT(marks(), IsEmpty());

    resultOf(transactions.deleteDraftTransactions());
    // A second return of the two packs by the clearing above would give 502.
    EXPECT_EQ(item(paracetamol).quantity, 500);
}

TEST_F(TransactionManager, TheDrawerCountsUnsentSalesAndReturnsOfTheOpenShiftButNoHeldSale)
{
    addLine(paracetamol, 2);
    sale().selectPaymentMethod("Cash");
    sale().updatePaymentAmount(23);
    auto held = newRecord(TransactionType::Sales);
    held.isHeld = true;
    resultOf(transactions.createTransaction(held));
    resultOf(transactions.createTransaction(newRecord(TransactionType::Sales), StoreAs::Queued));
    resultOf(transactions.createTransaction(newRecord(TransactionType::Sales), StoreAs::Synced));
    resultOf(transactions.createTransaction(newRecord(TransactionType::Returns), StoreAs::Queued));
    // The queued and synced sales add 23 each, the queued return takes 23 off and the held sale is
    // left out: 500 + 23 + 23 - 23 = 523.
    EXPECT_EQ(resultOf(transactions.getCurrentTotalCashAmountInShift()), 523);

    resultOf(session->dbController().getPOSShiftRepository().setShiftAsClosed(session->openShift().id));
    EXPECT_EQ(resultOf(transactions.getCurrentTotalCashAmountInShift()), 0);
}

TEST_F(TransactionManager, AHeldSaleSurvivesAClearAndExpiresByTheProfilesTime)
{
    editProfile([](POSProfileData &profile) { profile.maximumTransactionHoldingTimeMinutes = 5; });
    addLine(paracetamol, 2);
    auto held = newRecord(TransactionType::Sales);
    held.isHeld = true;
    resultOf(transactions.createTransaction(held));

    // Neither call may remove the held sale: the first clears drafts but passes over held ones,
    // and the second finds its five minutes not yet over.
    resultOf(transactions.deleteDraftTransactions());
    resultOf(transactions.deleteExpiredHeldTransactions());
    EXPECT_EQ(resultOf(transactions.getNumActiveHeldTransactions()), 1);

    // Five minutes are 300 seconds, so 301 is just past the limit. The sale drops out of the
    // active list before anything deletes it; the deletion then puts its two packs back into
    // stock.
    clock.setNow(clock.now().addSecs(301));
    EXPECT_THAT(resultOf(transactions.getActiveHeldTransactions()), IsEmpty());
    resultOf(transactions.deleteExpiredHeldTransactions());
    EXPECT_EQ(item(paracetamol).quantity, 500);
}
