/*
 * Stores sales, held sales and returns through the transaction repository and follows what each
 * does to the stock of one item, its batch and its serial number. Creating a transaction moves the
 * stock at once, and deleting it as a draft or as held moves it back, so most tests compare the
 * stock before and after. The others cover which records are picked for upload, retry, expiry and
 * clean-up. Expected row ids follow the order in which a test stores its records, so adding a
 * store in the middle shifts those after it.
 */
#include "core/lists.h"
#include "support/base/captured_log.h"
#include "support/storage/test_database.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct StoredTransactions : testing::Test, TestDatabase
{
    StoredTransactions()
    {
        // The starting stock is 100 pieces of tea, 20 of them in batch B1, with serial S1 active.
        // A box holds 12 pieces.
        execute(R"(
            INSERT INTO POSItemEntity VALUES ('TEA', 'Tea', 0, 'Food', 1, 1, NULL, NULL, NULL, 0, 100, 'Nos', '', NULL,
                                              NULL, '', '', 0, '', '', 0, NULL, 0, 1);
            INSERT INTO POSItemUnitOfMeasurementEntity (itemCode, unitOfMeasurement, conversionFactor)
                VALUES ('TEA', 'Box', 12);
            INSERT INTO POSItemBatchEntity (batchId, itemCode, batchQty) VALUES ('B1', 'TEA', 20);
            INSERT INTO POSItemSerialEntity (serialNumber, itemCode, batchNumber, status)
                VALUES ('S1', 'TEA', 'B1', 'Active'))");
    }

    // Two boxes of twelve, from a batch and with a serial, and three pieces.
    POSTransaction sale() const
    {
        // In pieces this is 2 * 12 + 3 = 27, of which the 24 in boxes come from the batch. Stored
        // once, it takes the item from 100 to 73 and the batch from 20 to -4.
        return {.shiftId = "SH-1",
                .userId = "sara",
                .deviceId = "device",
                .timestamp = clock.now(),
                .currency = {"SAR", "Riyal"},
                .grandTotal = 54,
                .customer = {"C1", "Omar"},
                .payments = {{{"Cash", "Cash"}, 50}, {{"Card", "Card"}, 4}},
                .items = {{.id = "TEA",
                           .title = "Tea",
                           .quantity = 2,
                           .lineNumber = 1,
                           .serialNumber = "S1",
                           .batchNumber = "B1",
                           .selectedUOM = "Box"},
                          {.id = "TEA",
                           .title = "Tea",
                           .quantity = 3,
                           .lineNumber = 2,
                           .serialNumber = "",
                           .batchNumber = "",
                           .selectedUOM = "Nos"}},
                .salesPerson = TitledItem{"007", "007"}};
    }

    POSTransaction heldSale() const
    {
        auto held = sale();
        held.isHeld = true;
        return held;
    }

    // Returns the id that the repository gave the stored record, which the later calls need.
    QString store(const POSTransaction &transaction, StoreAs marks = StoreAs::Draft)
    {
        return resultOf(repository.createTransaction(transaction, marks)).transactionId.value();
    }

    // "item|batch|serial"
    QString stock()
    {
        // The tables are joined without matching the item, which gives one row only while a single
        // item and a single batch are stored.
        return rows("SELECT quantity, batchQty, status FROM POSItemEntity, POSItemBatchEntity, POSItemSerialEntity "
                    "WHERE serialNumber = 'S1' AND batchNumber = 'B1'")
            .join(',');
    }

    // One sale makes 6 rows: the transaction, two items, two payments and a sales person.
    int storedRowCount()
    {
        return count("POSTransactionEntity") + count("POSTransactionItemEntity") + count("POSPaymentEntity")
               + count("SalesPersonTransactionEntity");
    }

    static std::vector<qint64> rowIds(Task<std::vector<POSTransaction>> task)
    {
        // The order of the result is kept, so callers can check sorting too. Each record must come
        // from the database, as one without a row id cannot be dereferenced here.
        return mapL(resultOf(std::move(task)), [](const auto &record) { return *record.dbTransactionId; });
    }

    POSTransactionRepository repository = controller.getPOSTransactionRepository();
};

TEST_F(StoredTransactions, ComeBackAsTheyWereStoredWithASaleIdInUtc)
{
    auto record = sale();
    // 01:02:03 on 5 March at three hours ahead of UTC is 22:02:03 on 4 March, which is the date
    // and time in the id.
    record.timestamp = QDateTime(QDate(2025, 3, 5), QTime(1, 2, 3, 456), Qt::OffsetFromUTC, 3 * 3600);
    record.serverId = "INV-1";
    // With an empty device name the id uses the device id; once the name is Till, below, it uses
    // that.
    record.deviceName = "";
    record.notes = "هدية";
    record.needsReview = true;
    record.dueDate = "2025-04-01";
    record.items[0] = {"TEA", "Tea", 24, 15, 23, 1, 2, 3, "S1", "B1", "Box", 2};
    auto stored = resultOf(repository.createTransaction(record));
    EXPECT_EQ(stored.transactionId, "POS-device-20250304-220203-1");

    // The read gives the items in the reverse of the order in which creation returned them.
    std::ranges::reverse(stored.items);
    EXPECT_THAT(resultOf(repository.getShiftTransactions("SH-1")), ElementsAre(stored));

    // A record that was read back, such as a resumed held sale, gets ids of its own.
    stored.deviceName = "Till";
    EXPECT_EQ(store(stored), "POS-Till-20250304-220203-2");
}

TEST_F(StoredTransactions, HoldingAndDeletingABoxSaleRestoresAllStock)
{
    const auto id = store(heldSale());
    // The batch may go below zero. Were it stopped at 0, adding the 24 pieces back would give 24
    // instead of 20.
    EXPECT_EQ(stock(), "73.0|-4.0|Delivered");

    EXPECT_EQ(resultOf(repository.deleteHeldTransaction(id)), std::nullopt);
    EXPECT_EQ(stock(), "100.0|20.0|Active");
    EXPECT_EQ(storedRowCount(), 0);
}

TEST_F(StoredTransactions, AUnitWithoutAUsableFactorMovesAsTheDefaultOne)
{
    // A factor of 0 would move nothing for the boxes, so each counts as one piece: 2 + 3 = 5
    // leaves 95, and the batch goes from 20 to 18.
    execute("UPDATE POSItemUnitOfMeasurementEntity SET conversionFactor = 0");
    store(sale());
    EXPECT_EQ(stock(), "95.0|18.0|Delivered");
}

TEST_F(StoredTransactions, AReturnBringsItsGoodsBackUntilItIsUndone)
{
    const auto saleId = store(sale(), StoreAs::Synced);
    auto refund = sale();
    refund.transactionType = TransactionType::Returns;
    const auto id = store(refund);
    // The refund adds the 27 pieces that the sale took and makes the serial active again.
    EXPECT_EQ(stock(), "100.0|20.0|Active");

    EXPECT_TRUE(resultOf(repository.deleteDraftTransaction(id)));
    // A second deletion finds nothing and returns false, as does one of a synced sale. Neither may
    // move the stock, which ends where the sale alone had left it.
    EXPECT_FALSE(resultOf(repository.deleteDraftTransaction(id)));
    EXPECT_FALSE(resultOf(repository.deleteDraftTransaction(saleId)));
    EXPECT_EQ(stock(), "73.0|-4.0|Delivered");
}

TEST_F(StoredTransactions, GoodsThatAreNotStoredLocallyDoNotStopASale)
{
    auto record = sale();
    record.items = {{.id = "TEA", .quantity = 1, .serialNumber = "S2", .batchNumber = "B2"},
                    {.id = "GONE", .quantity = 1, .serialNumber = "S3"}};
    store(record);

    // The unknown batch B2 leaves B1 at 20, while the tea itself still goes down by one.
    EXPECT_EQ(stock(), "99.0|20.0|Active");
    // An unknown serial of a stored item is added as delivered, but S3, whose item is not stored,
    // gets no row.
    EXPECT_THAT(rows("SELECT serialNumber, status FROM POSItemSerialEntity"), ElementsAre("S1|Active", "S2|Delivered"));
}

TEST_F(StoredTransactions, AFailedWriteLeavesNeitherRowsNorStockChanges)
{
    // These writes fail at different points of storing one sale, and whatever was written before
    // each of them must be undone.
    const std::pair<const char *, const char *> writes[]{{"UPDATE", "POSTransactionEntity"},
                                                         {"INSERT", "POSPaymentEntity"},
                                                         {"UPDATE", "POSItemBatchEntity"},
                                                         {"UPDATE", "POSItemSerialEntity"}};
    for (const auto &[verb, table] : writes) {
        failOn(verb, table);
        EXPECT_THROW(store(sale(), StoreAs::Queued), std::runtime_error) << table;
        EXPECT_EQ(storedRowCount(), 0);
        EXPECT_EQ(stock(), "100.0|20.0|Active");
        // The failure is lifted before the next round so that only the table under test fails.
        stopFailing();
    }

    store(sale());
    failOn("DELETE", "POSTransactionEntity");
    EXPECT_THROW(resultOf(repository.deleteDraftTransactions(false)), std::runtime_error);
    // Removing a draft also returns its goods, so a failed removal must keep both the 6 rows and
    // the stock as the sale left it.
    EXPECT_EQ(storedRowCount(), 6);
    EXPECT_EQ(stock(), "73.0|-4.0|Delivered");
}

TEST_F(StoredTransactions, OnlyFinishedOfflineSalesAreQueuedAndOnlyDraftsAreCleared)
{
    auto onlineOnly = sale();
    onlineOnly.forceOnline = true;
    auto unanswered = sale();
    unanswered.serverId = "INV-7";
    // The stores below get the row ids 1 to 6: queued, synced, queued but online only, held,
    // queued, and a draft that has a server id.
    store(sale(), StoreAs::Queued);
    store(sale(), StoreAs::Synced);
    store(onlineOnly, StoreAs::Queued);
    store(heldSale());
    store(sale(), StoreAs::Queued);
    const auto unansweredId = store(unanswered);
    resultOf(repository.markSubmissionFailed(unansweredId, clock.now()));

    EXPECT_THAT(rowIds(repository.getNeverSyncedOfflineTransactions()), ElementsAre(1, 5));
    // Record 6 was marked as failed but is still a draft, so it is not up for another upload.
    EXPECT_THAT(rowIds(repository.getFailedOfflineTransactions()), IsEmpty());
    EXPECT_THAT(rowIds(repository.getSyncedShiftTransactions("SH-1")), ElementsAre(2));
    EXPECT_EQ(resultOf(repository.getUnsyncedOfflineTransactionCount()), 2);
    EXPECT_EQ(resultOf(repository.getUnsyncedOfflineTransactionCount("SH-2")), 0);

    // The log is captured from here on, so this has to come before the deletion that writes the
    // warning.
    const CapturedLog log;
    resultOf(repository.deleteDraftTransactions(false));
    // With false the held draft, 4, stays and only 6 goes, with a warning that names both of its
    // ids. With true, below, 4 goes as well.
    EXPECT_THAT(rowIds(repository.getShiftTransactions("SH-1")), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_TRUE(log.text().contains(QRegularExpression("WARNING.*" + unansweredId + ".*INV-7")));

    resultOf(repository.deleteDraftTransactions(true));
    EXPECT_THAT(rowIds(repository.getShiftTransactions("SH-1")), ElementsAre(1, 2, 3, 5));
}

TEST_F(StoredTransactions, FailedUploadsTakeTurns)
{
    QStringList ids;
    for (int i = 0; i < 7; ++i)
        ids << store(sale(), StoreAs::Queued);
    // At most five records come at a time, so 6 and 7 wait although they are queued.
    EXPECT_THAT(rowIds(repository.getNeverSyncedOfflineTransactions()), ElementsAre(1, 2, 3, 4, 5));

    resultOf(repository.markSyncFailed(ids, clock.now()));
    resultOf(repository.markSyncFailed(ids.first(3), clock.now().addSecs(60)));
    resultOf(repository.markSyncedOrSubmitted({ids[3]}, clock.now()));

    EXPECT_THAT(rowIds(repository.getNeverSyncedOfflineTransactions()), IsEmpty());
    // The longest wait since the last failure comes first: 5, 6 and 7 failed at the start, 1, 2
    // and 3 again a minute later. Record 4 is synced, and 3 falls outside the five.
    EXPECT_THAT(rowIds(repository.getFailedOfflineTransactions()), ElementsAre(5, 6, 7, 1, 2));
    // The count has no such limit: 7 stored less the one that was synced.
    EXPECT_EQ(resultOf(repository.getUnsyncedOfflineTransactionCount()), 6);
}

TEST_F(StoredTransactions, AnInvoiceThatIsPaidAfterApprovalCountsOnce)
{
    auto invoice = sale();
    invoice.serverId = "INV-1";
    resultOf(repository.markSyncedOrSubmitted({store(invoice)}, clock.now()));
    const auto paid = store(invoice);
    // The paid copy has the same server id but is still a draft, so the approved record is the one
    // that counts for now.
    EXPECT_THAT(rowIds(repository.getSyncedShiftTransactions("SH-1")), ElementsAre(1));

    resultOf(repository.markSyncedOrSubmitted({paid}, clock.now()));
    // Once the copy is synced it takes the place of the first record. The stock shows 27 pieces
    // taken once; twice would leave 46.
    EXPECT_THAT(rowIds(repository.getShiftTransactions("SH-1")), ElementsAre(2));
    EXPECT_EQ(stock(), "73.0|-4.0|Delivered");
}

TEST_F(StoredTransactions, AHeldSaleExpiresAfterItsLastSecond)
{
    store(heldSale());
    clock.advance(1s);
    store(heldSale());
    store(heldSale());
    // The first sale is now 30 minutes and one second old and has expired. The other two are
    // exactly 30 minutes old and still count as active.
    clock.advance(30min);

    // Active held sales come newest first, unlike the transactions of a shift, which come in the
    // order of their row ids.
    EXPECT_THAT(rowIds(repository.getActiveHeldTransactions(30)), ElementsAre(3, 2));
    EXPECT_EQ(resultOf(repository.getNumActiveHeldTransactions(30)), 2);
    resultOf(repository.deleteExpiredHeldTransactions(30));
    EXPECT_THAT(rowIds(repository.getShiftTransactions("SH-1")), ElementsAre(2, 3));
}

TEST_F(StoredTransactions, OnlyAHeldDraftCanBeDeletedAsHeld)
{
    // A refusal comes back as text and not as an exception; an empty result means that the sale
    // was deleted.
    const auto refusal = [&](const QString &id) { return resultOf(repository.deleteHeldTransaction(id)); };
    EXPECT_EQ(refusal("POS-1"), "Transaction 'POS-1' not found");
    EXPECT_EQ(refusal(store(sale())), "Cannot delete a non-held transaction");
    EXPECT_EQ(refusal(store(heldSale(), StoreAs::Queued)), "Held transaction must be a draft");
    // Both stored records are still there after the refusals.
    EXPECT_EQ(count("POSTransactionEntity"), 2);
}

} // namespace
