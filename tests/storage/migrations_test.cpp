/*
 * Checks that a database file of an older layout is brought to the newest one without losing what
 * it holds. Old files are made backwards: an empty file gets the newest schema, the goBack
 * functions undo what came later, and a script adds rows as the old layout held them. The first
 * query or repository call after makeFile opens the file and migrates it, so the file must be
 * finished by then. Going back has to mirror the migration steps: a later column or table left in
 * place gives a file that is neither old nor new.
 */
#include "storage/schema/migrations.h"
#include "storage/schema/schema.h"
#include "support/storage/test_database.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The names may be parted by any whitespace, as simplified() turns line breaks and runs of spaces
// into single spaces, so a raw string can span lines. At least one name is needed: an empty list
// still splits into one empty name, which makes a broken statement.
void dropColumns(Connection &db, const std::string &table, const QString &columns)
{
    // SQLite drops one column per ALTER TABLE, so "selectedUOM basePrice" becomes two statements.
    for (const auto &column : columns.simplified().split(' '))
        db.executeScript("ALTER TABLE " + table + " DROP COLUMN " + column.toStdString());
}

// Takes from a new file what has been added since.
void goBackToVersion16(Connection &db)
{
    // SQLite refuses to drop a column that a view or an index still uses, so those go here, before
    // the calls to dropColumns. POSItemView comes back as a stub over itemCode, a column that
    // stays, and the damage scripts further down rely on finding a view of that name. ADD COLUMN
    // puts priceListRate last in its table, which matters to rows inserted without column names.
    db.executeScript(R"(
        DROP VIEW POSItemView;
        DROP VIEW PaymentMethodTransactionCount;
        DROP VIEW PaymentMethodPaymentEntryCount;
        CREATE VIEW POSItemView AS SELECT itemCode AS id FROM POSItemEntity;
        DROP TABLE TemplateAttributeValueEntity;
        DROP TABLE TemplateAttributeEntity;
        DROP TABLE TemplateEntity;
        DROP TABLE POSSalesPersonEntity;
        DROP TABLE SalesPersonTransactionEntity;
        DROP TABLE CustomerZatcaConfig;
        DROP TABLE ZatcaBuyerId;
        DROP INDEX index_POSItemEntity_brand_disabled;
        DROP INDEX index_POSItemUnitOfMeasurementEntity_itemCode_unitOfMeasurement;
        DROP INDEX index_ItemAlternativeEntity_itemCode_alternativeItemCode;
        DROP INDEX index_ItemEquivalentEntity_itemCode_equivalentItemCode;
        DROP INDEX index_ItemTaxEntity_itemCode_id;
        ALTER TABLE POSItemEntity ADD COLUMN priceListRate REAL;
        ALTER TABLE CustomerAddressEntity RENAME COLUMN area TO areaId;
        ALTER TABLE CustomerAddressEntity RENAME COLUMN city TO cityId;
        PRAGMA user_version = 16)");
    // Several tests insert rows without naming columns, so these lists settle how many values such
    // a row has: POSShiftEntity is left with seven. If a new step adds a column to one of those
    // tables, it has to be dropped here too, or SQLite rejects the insert for its number of
    // values.
    dropColumns(db, "POSShiftEntity", "separateCashierAndPosUser cashier posUser");
    dropColumns(db, "POSShiftAmountEntity", "paymentType");
    dropColumns(db, "POSTransactionEntity", "isDraft isHeld isReadOnly dueDate serverId");
    dropColumns(db, "POSTransactionItemEntity", "selectedUOM basePrice");
    dropColumns(db, "POSCustomerEntity", "disabled");
    dropColumns(db, "CustomerAddressEntity", "countryCode buildingNumber postalCode");
    dropColumns(db, "PosMasterDataLoadStateEntity", "nextTemplatePageId");
    dropColumns(db, "POSItemEntity", R"(disabled variantOf brand minimumSellingRate isStockItem
        companyPartsMovementCode companyGrossProfitCode companyCostMarkupPercentage
        warehousePartsMovementCode warehouseGrossProfitCode warehouseCostMarkupPercentage)");
    dropColumns(db, "POSProfileSettingsEntity", R"(priceList allowOnHoldTransactions maximumOnHoldTransactions
        maximumTransactionHoldingTimeMinutes allowUserToAddSalesPersonOnTransaction requireSalesPersonOnTransaction
        requireApprovalForCustomersWithOverdueInvoices enableLocationBasedItemPicking pickSlipPrintFormatMobile
        enableUserLevelDiscountValidation requireApprovalOnExceedingDiscountOnItem requireReturnReason
        deliveryNoteDodoravXml paymentEntryPrintFormatMobile quotationDodoravXml isZatcaEnabled enableReturnPolicy
        allowUserToEditDiscount maximumItemDiscountPercentage disableManualPicking restrictModesOfPaymentInReturn
        requireApprovalForCustomersWithNoCreditLimit defaultTransactionType enableAutofillAmountInReturn
        allowReturnsWithNoPayment allowCouponUsage)");
}

void goBackToVersion7(Connection &db)
{
    // Has to come first, because it alters CustomerAddressEntity and PosMasterDataLoadStateEntity,
    // which the script below drops.
    goBackToVersion16(db);
    // New files have no POSCustomerAddressEntity, so the old address table is written out in full
    // here. Phone numbers and email addresses were both kept in a column called title at this
    // version.
    db.executeScript(R"(
        DROP TABLE ItemEquivalentEntity;
        DROP TABLE ItemAlternativeEntity;
        DROP TABLE UOMEntity;
        DROP TABLE AddressTypeEntity;
        DROP TABLE PosMasterDataLoadStateEntity;
        DROP TABLE CustomerAddressEntity;
        DROP INDEX index_POSCustomerPhoneEntity_customerId;
        DROP INDEX index_POSCustomerEmailEntity_customerId;
        ALTER TABLE POSCustomerPhoneEntity RENAME COLUMN phone TO title;
        ALTER TABLE POSCustomerEmailEntity RENAME COLUMN email TO title;
        CREATE TABLE POSCustomerAddressEntity (customerId TEXT NOT NULL, countryId TEXT, cityId TEXT, areaId TEXT,
            addressLine TEXT, notes TEXT, gpsUrl TEXT, id TEXT NOT NULL, title TEXT NOT NULL,
            dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
        PRAGMA user_version = 7)");
    // These columns came after version 7 but by version 16, which is why goBackToVersion16 leaves
    // them alone.
    dropColumns(db, "POSItemBatchEntity", "batchQty");
    dropColumns(db, "POSItemPriceEntity", "priceList currency");
}

// As an earlier version of the program would have left the oldest file.
template <int Version>
void goBackToVersion(Connection &db)
{
    // Goes back to version 7 and then runs the real steps forward: Version 27 runs those from 7 up
    // to and including 26. Version must be at least 7, since below that the loop does nothing and
    // only the number would change.
    goBackToVersion7(db);
    for (int start = 7; start < Version; ++start)
        migrateFrom(db, start);
    // The stamp decides where the next opening starts, so it has to name the layout that the loop
    // ended with.
    db.executeScript("PRAGMA user_version = " + std::to_string(Version));
}

// Every index, and every column of every table and view. Only new files have the two tables that are left out.
const std::string layoutQuery = R"(
    SELECT m.name, c.name, upper(c.type) FROM sqlite_master m LEFT JOIN pragma_table_info(m.name) c
    WHERE m.tbl_name NOT IN ('POSCityEntity', 'POSAreaEntity') AND m.sql IS NOT NULL ORDER BY 1, 2)";

// Each test gets its own fixture, and makeFile comes before the inherited helpers, which would
// otherwise open a file that is not yet old.
struct Migrations : testing::Test, TestDatabase
{
    // Everything happens in one write transaction on a connection of its own, which is gone when
    // this returns, so the helpers later open a finished file. The script runs after goBack and
    // may therefore replace the version that goBack stamped, as the scripts that set 6 and 61 do.
    void makeFile(void (*goBack)(Connection &), const std::string &script)
    {
        Connection db(path());
        db.transaction(Connection::Access::Write, [&] {
            Schema::bringUpToDate(db);
            // Read before going back, while the file still has the newest layout.
            newLayout = queryRows(db, layoutQuery);
            goBack(db);
            db.executeScript(script);
        });
    }

    // Gives an empty array if the file cannot be opened.
    QByteArray fileContents() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // What a migrated file must match, set by makeFile.
    QStringList newLayout;
};

TEST_F(Migrations, AnOldFileKeepsItsUnsyncedSaleAndItsOpenShift)
{
    makeFile(goBackToVersion16, R"(
        INSERT INTO POSShiftEntity VALUES (4, 'SH-1', 'sara', 'Main', 'SAR', '2023-05-01T06:00:00.000Z', 0);
        INSERT INTO POSShiftAmountEntity VALUES (1, 4, 'Cash', 250.5);
        INSERT INTO POSTransactionEntity (dbTransactionId, transactionId, transactionType, shiftId, userId, deviceId,
            customerId, grandTotal, changeAmount, currency, timestamp, forceOnline, isSynced, hasFailed, notes,
            grandTotalDiscountPercentage, grandTotalDiscountValue)
            VALUES (9, 'POS-till-9', 'Sales', 'SH-1', 'sara', 'till', '007', 23, 2, 'SAR',
                    '2023-05-01T07:15:00.123456Z', 0, 0, 0, 'ملاحظة', 5, 1.21);
        INSERT INTO POSTransactionItemEntity VALUES (1, 9, 0, 'TEA', 'Tea', 2, 11.5, 12, 0.5, 15, 'S1', 'B1');
        INSERT INTO POSPaymentEntity VALUES (1, 9, 'Cash', 25);
        INSERT INTO POSCustomerEntity VALUES ('007', 'Omar', '+9665', 'o@x.sa', NULL, 'Retail', 'Individual', 'Riyadh',
                                              '1010', 150, 1000, 'note', 'card', NULL, 31, NULL, NULL);
        INSERT INTO POSItemEntity (itemCode, itemTitle, itemGroupId, isBatchRequired, isSerialRequired,
            maxAllowedDiscountPercent, quantity, defaultUOM, description) VALUES ('TEA', 'Tea', 'Food', 1, 0, 0, 8, 'Nos', '');
        INSERT INTO POSItemBatchEntity (batchId, itemCode, batchQty) VALUES ('B1', 'TEA', 8);
        ALTER TABLE POSItemBatchEntity ADD COLUMN warehouse TEXT)");

    // The stored time has microseconds, but QDateTime keeps milliseconds, so .123456 is expected
    // as 123. The sums agree with each other: 2 at 11.5 make 23, and 25 in cash leaves 2 in
    // change.
    const POSTransaction sale{.dbTransactionId = 9,
                              .transactionId = "POS-till-9",
                              .shiftId = "SH-1",
                              .userId = "sara",
                              .deviceId = "till",
                              .timestamp = QDateTime(QDate(2023, 5, 1), QTime(7, 15, 0, 123), Qt::UTC),
                              .currency = {"SAR", "SAR"},
                              .grandTotal = 23,
                              .notes = "ملاحظة",
                              .changeAmount = 2,
                              .customer = {"007", "007"},
                              .payments = {{{"Cash", "Cash"}, 25}},
                              .items = {{"TEA", "Tea", 12, 15, 11.5, 0.5, 2, 0, "S1", "B1"}},
                              .grandTotalDiscountPercentage = 5,
                              .grandTotalDiscountValue = 1.21};
    EXPECT_THAT(resultOf(controller.getPOSTransactionRepository().getNeverSyncedOfflineTransactions()),
                ElementsAre(sale));

    // If no shift is found, value() throws and ends the test here.
    const auto shift = resultOf(controller.getPOSShiftRepository().getOpenShift("sara")).value();
    EXPECT_EQ(shift.id, "SH-1");
    // The old shift row has no cashier or posUser column, so neither flag was read from it.
    EXPECT_EQ(shift.profile.user, (ProfileUser{.cashier = true, .sales = true}));
    EXPECT_EQ(shift.profile.paymentMethods.at(0).openingAmount, Money(250.5));
    // The one payment counted is the sale's 25 in cash, made in shift SH-1.
    EXPECT_EQ(shift.profile.paymentMethods.at(0).transactionCount.count, 1);

    // The 0 after the name is the disabled column, which the old row lacked.
    EXPECT_THAT(
        rows("SELECT * FROM POSCustomerEntity"),
        ElementsAre(
            "007|Omar|0|+9665|o@x.sa|NULL|Retail|Individual|Riyadh|1010|150.0|1000.0|note|card|NULL|31|NULL|NULL"));
    EXPECT_THAT(rows("SELECT id, quantity, batchNumber, isStockItem FROM POSItemView"), ElementsAre("TEA|8.0|B1|1"));
    // The newest version. A new step raises it, and the later version in the last test must then
    // rise as well to stay above it.
    EXPECT_THAT(rows("PRAGMA user_version"), ElementsAre("60"));
    // The script gave POSItemBatchEntity a warehouse column that the newest layout lacks, so this
    // also shows that migrating takes it away.
    EXPECT_EQ(rows(layoutQuery), newLayout);

    // goBackToVersion16 dropped this table, so saving works only if a step made it again.
    resultOf(controller.getPOSProfileRepository().saveSalesPersons({{"007", "Huda"}}));
    EXPECT_THAT(rows("SELECT id FROM POSSalesPersonEntity"), ElementsAre("007"));
}

TEST_F(Migrations, TheEarliestFilesKeepTheirCustomersContacts)
{
    makeFile(goBackToVersion7, R"(
        INSERT INTO POSCustomerAddressEntity (customerId, countryId, cityId, addressLine, id, title)
            VALUES ('C1', 'SA', 'Jeddah', '1 Port Road', 'ADDR-1', 'Home');
        INSERT INTO POSCustomerPhoneEntity (customerId, title) VALUES ('C1', '0501');
        INSERT INTO POSCustomerEmailEntity (customerId, title) VALUES ('C1', 'c@x.sa'))");

    // The joins are inner ones, so losing the address, the phone number or the email address would
    // leave no row at all.
    EXPECT_THAT(rows(R"(SELECT addressId, countryId, city, addressTitle, addressLine1, phone, email
                        FROM CustomerAddressEntity JOIN POSCustomerPhoneEntity USING (customerId)
                        JOIN POSCustomerEmailEntity USING (customerId))"),
                ElementsAre("ADDR-1|SA|Jeddah|Home|1 Port Road|0501|c@x.sa"));
    EXPECT_EQ(rows(layoutQuery), newLayout);
}

TEST_F(Migrations, AnOldProfileAndItsItemsCanBeSoldWithBeforeTheNextDownload)
{
    makeFile(goBackToVersion7, R"(
        INSERT INTO POSProfileSettingsEntity VALUES ('Main', 1, 10, 50, 0, 1, 0, 0, NULL, 'Till', 'SAR', NULL, '<p>', 0,
                                                     500, 15, 0, 'sa', 0, 'Store', 1, NULL, NULL);
        INSERT INTO POSItemEntity VALUES ('TEA', 'Tea', 'Food', 0, 0, NULL, NULL, NULL, 5, 8, 'Nos', '', NULL, 12);
        INSERT INTO POSItemPriceEntity (itemCode, rate, id) VALUES ('TEA', 12, 'P-1'))");

    // The old row has no priceList, yet one is expected, as items are looked up by price list.
    EXPECT_EQ(resultOf(controller.getPOSProfileRepository().getProfileSettings("Main")),
              (POSProfileData{.posProfileId = "Main",
                              .allowGrandTotalDiscount = true,
                              .maxGrandTotalDiscountPercentage = 10,
                              .maxGrandTotalDiscountAmount = 50,
                              .allowPartialPayment = true,
                              .deviceName = "Till",
                              .currency = {"SAR", "SAR"},
                              .receiptPrintFormat = "<p>",
                              .updateItemStockIntervalInMinutes = 15,
                              .offlineMaximumCustomerCreditLimit = 500,
                              .defaultCountryCode = "sa",
                              .warehouse = "Store",
                              .priceList = "Standard Selling"}));

    const auto items = controller.getPOSItemRepository();
    // The price has the id of the old row, P-1, and must replace it, hence the count of one below.
    // The rate of 13 differs from the 12 held in both the old price and the old item, so a stale
    // rate would show.
    resultOf(items.saveItemPrices({{.id = "P-1", .itemCode = "TEA", .rate = 13, .priceList = "Standard Selling"}}));
    EXPECT_EQ(resultOf(items.tryGetById("Standard Selling", "TEA")), (POSItem{.id = "TEA",
                                                                              .title = "Tea",
                                                                              .itemGroup = {"Food", "Food"},
                                                                              .priceListRate = 13,
                                                                              .maxAllowedDiscountPercent = 5,
                                                                              .defaultUOM = "Nos",
                                                                              .quantity = 8,
                                                                              .isStockItem = true}));
    EXPECT_EQ(count("POSItemPriceEntity"), 1);
}

TEST_F(Migrations, VatNumbersAreKeptAndBecomeOptional)
{
    makeFile(goBackToVersion<50>, R"(
        INSERT INTO POSCustomerEntity (id, title, disabled, totalUnpaid, creditLimit)
            VALUES ('C1', 'Omar', 0, 0, 0), ('C2', 'Noor', 0, 0, 0);
        INSERT INTO CustomerZatcaConfig (customerId, vat) VALUES ('C1', '0300055'))");

    // Leaving out vat works only once the column accepts NULL. The zero in front of 0300055 shows
    // that the number stays text, since a numeric column would give 300055.
    execute("INSERT INTO CustomerZatcaConfig (customerId) VALUES ('C2')");
    EXPECT_THAT(rows("SELECT customerId, vat FROM CustomerZatcaConfig"), ElementsAre("C1|0300055", "C2|NULL"));
}

TEST_F(Migrations, AColumnThatOnlySomeFilesHaveIsAddedToTheOthers)
{
    // The script could not drop the column unless a step before 55 had added it. A later step must
    // therefore add it here, yet pass over it in files that come up from 7 or 16 and already have
    // it.
    makeFile(goBackToVersion<55>, "ALTER TABLE POSProfileSettingsEntity DROP COLUMN defaultTransactionType");
    EXPECT_EQ(rows(layoutQuery), newLayout);
}

TEST_F(Migrations, AFailingStepChangesNothing)
{
    const struct
    {
        void (*goBack)(Connection &);
        const char *damage;
        // Text that the error shown to the user must contain.
        const char *reason;
    } cases[]{
        // Version 54 drops this table.
        {goBackToVersion16, "DROP TABLE POSAreaEntity", "POSAreaEntity"},
        // A step that passes over an existing column passes over nothing else.
        {goBackToVersion<27>, "DROP VIEW POSItemView; DROP TABLE POSItemBatchEntity", "POSItemBatchEntity"},
        // Version 6 renamed this table, and no step makes the new one of that name.
        {goBackToVersion7, "DROP VIEW POSItemView; DROP TABLE POSItemEntity; PRAGMA user_version = 6", "POSItemEntity"},
    };
    for (const auto &[goBack, damage, reason] : cases) {
        SCOPED_TRACE(damage);
        // All cases share one path, and makeFile would otherwise build on the damaged file of the
        // case before.
        QFile::remove(path());
        prompts.errors.clear();
        makeFile(goBack, damage);
        const auto before = fileContents();

        // The query itself is beside the point: it opens the file, and the failing step makes that
        // throw.
        EXPECT_THROW(count("POSItemEntity"), std::runtime_error);
        EXPECT_THAT(prompts.errors, ElementsAre(ContainsText(reason)));
        // The first case fails only at version 54, after many steps have succeeded, so equal bytes
        // mean that those were undone too. The version number lies in the file and is compared
        // with the rest. EXPECT_TRUE keeps a mismatch from printing both files.
        EXPECT_TRUE(fileContents() == before);
    }
}

TEST_F(Migrations, AFileOfALaterVersionOpensAndKeepsItsVersion)
{
    // Nothing is undone here: the file keeps the newest layout and is only stamped one version
    // above 60.
    makeFile([](Connection &) {}, "PRAGMA user_version = 61");
    EXPECT_THAT(rows("PRAGMA user_version"), ElementsAre("61"));
    EXPECT_THAT(prompts.errors, IsEmpty());
}

} // namespace
