/*
 * Checks how queued sales travel from the till's database to the sandbox server in batches, and
 * what happens to those that are refused, held up or made after closing. The fixture stores sales
 * through the transaction manager, starts the sync controller and moves a clock by hand; the
 * server's requests and ledger then show what was sent and what was booked. Uploads run in the
 * background, so a test has to let pending work settle before it looks.
 */
#include "services/sync/pos_sync_transaction_controller.h"

#include "core/lists.h"
#include "sandbox/sample/pharmacy.h"
#include "server/shifts/shift_messages.h"
#include "services/sale/pos_transaction_manager.h"
#include "support/base/captured_log.h"
#include "support/session/test_session.h"

using namespace testing;
using namespace sandbox::sample;

namespace {

constexpr auto upload = "sync_transactions";

struct Sync : SessionTest
{
    Sync() { addLine(paracetamol); }

    // Each call pays the same cart in full and leaves its lines in place, so one line serves for
    // many sales.
    POSTransaction record() const
    {
        sale().updatePaymentAmount(sale().cart.grandTotal());
        return transactions.newRecord(TransactionType::Sales, sale().cart, {walkIn, walkIn}, sale().payments());
    }

    // The local ids of the sales.
    QStringList sell(int count)
    {
        QStringList ids;
        // Waiting for each sale before the next keeps the ids in the order of creation, which
        // tests compare with the ledger.
        while (ids.size() < count)
            ids << *resultOf(transactions.createTransaction(record(), StoreAs::Queued)).transactionId;
        return ids;
    }

    std::shared_ptr<POSSyncTransactionController> startSync() const
    {
        auto sync = makeController<POSSyncTransactionController>(session);
        sync->load();
        return sync;
    }

    // Lets each tick end before the next.
    void pass(std::chrono::seconds span)
    {
        // Time moves in whole steps of ten seconds, so a span of 25s would advance the clock by
        // 30s.
        for (settle(); span > 0s; span -= 10s) {
            clock.advance(10s);
            settle();
        }
    }

    // Whatever was asked of the database before has been answered.
    void catchUp()
    {
        for (int round = 0; round < 20; ++round)
            sql().rows("SELECT 1");
    }

    std::vector<std::size_t> batchSizes() const
    {
        // Counts the requests that arrived, including those that were refused or failed.
        return mapL(server.requests(upload),
                    [](const sandbox::Request &request) { return request.json()["transactions"].size(); });
    }

    QStringList booked()
    {
        return mapTexts(server.shop().ledger,
                        [](const sandbox::Booking &booking) { return QString::fromStdString(booking.localId); });
    }

    POSTransactionManager transactions{session};
};

} // namespace

TEST_F(Sync, SevenSalesGoAsFiveAndTwoAndThenTheTimersStop)
{
    const CapturedLog log;
    const auto ids = sell(7);
    const auto sync = startSync();
    settle();
    EXPECT_THAT(batchSizes(), ElementsAre(5));
    EXPECT_EQ(sync->unsyncedCount(), 2);

    pass(120s);
    EXPECT_THAT(batchSizes(), ElementsAre(5, 2));
    EXPECT_EQ(booked(), ids);
    EXPECT_EQ(sync->unsyncedCount(), 0);
    EXPECT_EQ(item(paracetamol).quantity, 493);
    EXPECT_EQ(log.text().count("All synced. Stopping"), 2);
}

TEST_F(Sync, ASaleThatIsAlwaysRefusedHoldsUpNoOther)
{
    auto ids = sell(1);
    auto bad = record();
    bad.customer = {"GONE", "Gone"};
    resultOf(transactions.createTransaction(bad, StoreAs::Queued));
    ids += sell(5);

    // One good sale, the bad one and five more make seven, sent as 5 and 2. The later uploads
    // carry a single sale each, so a bad one cannot hold back its neighbours.
    const auto sync = startSync();
    pass(50s);
    EXPECT_THAT(batchSizes(), ElementsAre(5, 2));
    pass(70s);
    EXPECT_THAT(batchSizes(), ElementsAre(5, 2, 1, 1, 1, 1, 1, 1));
    EXPECT_THAT(booked(), UnorderedElementsAreArray(ids));
    EXPECT_EQ(sync->unsyncedCount(), 1);
}

TEST_F(Sync, ARefusalAfterTheRetryTimerHasStoppedStartsItAgain)
{
    const auto ids = sell(1);
    // The upload at the start and one for each ten-second step make eight in 70s: seven are
    // answered with status 500, and only the eighth is refused. The sale must then still be tried
    // again within the next minute.
    server.answer(upload, {.status = 500, .body = "<html>"}, 7);
    server.refuse(upload, "Locked", "Try again");
    const auto sync = startSync();
    pass(70s);
    EXPECT_EQ(batchSizes().size(), 8u);
    EXPECT_THAT(booked(), IsEmpty());

    pass(60s);
    EXPECT_EQ(booked(), ids);
    EXPECT_THAT(prompts.errors, IsEmpty());
}

TEST_F(Sync, ARefusedSaleIsRetriedOnATillThatNeverRestsForAMinute)
{
    const auto ids = sell(1);
    server.refuse(upload, "Locked", "Try again");
    const auto sync = startSync();
    // Two stretches of 40s with a pause between them: neither lasts a minute, but the wait for the
    // retry carries on across the pause and is over by 80s.
    const auto sellOnline = [&] {
        pass(40s);
        sync->pause();
        sync->resume();
        settle();
    };

    sellOnline();
    EXPECT_THAT(booked(), IsEmpty());
    sellOnline();
    EXPECT_EQ(booked(), ids);
}

TEST_F(Sync, ASlowServerSeesOneUploadAtATimeEvenFromTheNextScreen)
{
    const auto ids = sell(7);
    server.hold(upload);
    auto sync = startSync();
    waitUntil([this] { return server.heldCount(upload) == 1; });

    sync->refresh();
    sync->pause();
    sync->resume();
    catchUp();
    // The upload of the closed controller is still held, so the new one must wait for it too
    // instead of sending the same five sales again.
    sync->close();
    sync = startSync();
    catchUp();
    clock.advance(9s);
    catchUp();
    EXPECT_THAT(batchSizes(), ElementsAre(5));

    server.release(upload);
    settle();
    EXPECT_EQ(booked(), ids);
    EXPECT_EQ(sync->unsyncedCount(), 0);
}

TEST_F(Sync, FollowsTheConnectionAndWaitsWhilePaused)
{
    setOnline(false);
    auto ids = sell(1);
    const auto sync = startSync();
    pass(20s);
    EXPECT_EQ(sync->unsyncedCount(), 1);

    setOnline(true);
    // The clock does not move here, so it is the returning connection that sets off the upload and
    // not a timer.
    settle();
    EXPECT_EQ(booked(), ids);

    ids += sell(1);
    sync->refresh();
    sync->pause();
    pass(70s);
    EXPECT_EQ(booked().size(), 1);
    sync->resume();
    settle();
    EXPECT_EQ(booked(), ids);
}

TEST_F(Sync, NothingStartsOnceItIsClosed)
{
    sell(6);
    startSync()->close();
    pass(20s);
    EXPECT_THAT(batchSizes(), IsEmpty());

    // The refusal arrives after closing: it is still recorded for all five sales, but neither it
    // nor resume leads to another upload.
    server.refuse(upload, "Locked", "Try again");
    server.hold(upload);
    const auto sync = startSync();
    waitUntil([this] { return server.heldCount(upload) == 1; });
    sync->close();
    server.release(upload);
    sync->resume();
    pass(70s);
    EXPECT_THAT(batchSizes(), ElementsAre(5));
    EXPECT_EQ(resultOf(session->dbController().getPOSTransactionRepository().getFailedOfflineTransactions()).size(),
              5u);
}

TEST_F(Sync, ARevokedTokenLeavesTheSaleForTheNextSignIn)
{
    const auto ids = sell(1);
    server.revokeToken();
    const auto sync = startSync();
    settle();
    // A background upload that meets a revoked token does not sign the user out.
    EXPECT_EQ(logouts, 0);

    signIn();
    pass(10s);
    EXPECT_EQ(booked(), ids);
}

TEST_F(Sync, SendsOnlyFinishedOfflineSalesWithTheirSalesPersonAndBoxesAsPieces)
{
    auto other = record();
    // Neither of these two goes up: the first is not queued, and the second has forceOnline set.
    resultOf(transactions.createTransaction(other));
    other.forceOnline = true;
    resultOf(transactions.createTransaction(other, StoreAs::Queued));

    session->resetCurrentTransaction(false);
    sale().cart.editLine(addLine(faceMask, 2), [](CartLine &line) {
        line.selectedUOM = "Box";
        line.rate = line.enteredRate = 23;
    });
    auto boxes = record();
    boxes.salesPerson = resultOf(transactions.getSalesPersons()).at(0);
    resultOf(transactions.createTransaction(boxes, StoreAs::Queued));

    const auto sync = startSync();
    pass(70s);
    auto &shop = server.shop();
    ASSERT_EQ(shop.ledger.size(), 1u);
    const auto &invoice = shop.sale(shop.ledger[0].document);
    // Two boxes at 23 make 46, and the 20 pieces come from ten to a box.
    EXPECT_EQ(invoice.grandTotal, 46);
    EXPECT_EQ(invoice.lines.at(0).quantity, 20);
    EXPECT_EQ(invoice.salesPerson, boxes.salesPerson->id.toStdString());
}

// The till may close its shift with sales still to go up. The second closing is a till that did not get the answer.
TEST_F(Sync, AClosedShiftTakesTheSalesMadeBeforeItsClosingAndNoLaterOne)
{
    auto &shop = server.shop();
    // The shop shares the test's clock, so that sales and closing lie on one timeline: two sales,
    // the closing a minute later, and the last sale a minute after that.
    shop.now = [this] { return clock.now(); };
    const auto before = sell(2);
    clock.advance(1min);
    const auto closing = POSCloseShiftInputModel::fromDomainModel(session->openShift(), 0, clock.now(), 0);
    for (int time = 0; time < 2; ++time)
        ASSERT_TRUE(resultOf(session->client().closeShift(closing)));
    clock.advance(1min);
    sell(1);

    const auto sync = startSync();
    pass(130s);
    EXPECT_THAT(booked(), UnorderedElementsAreArray(before));
    EXPECT_EQ(sync->unsyncedCount(), 1);
    EXPECT_EQ(shop.series["CLOSE"], 1);
    for (const sandbox::Booking &booking : shop.ledger)
        EXPECT_EQ(booking.shift, session->openShift().id.toStdString());
}
