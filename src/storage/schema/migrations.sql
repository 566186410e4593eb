-- The history of the file's layout. Each step assumes the layout that its start version left, and is found by its
-- heading. The steps that first have to look at the file are in migrations.cpp.

-- Step 1 to 2
ALTER TABLE POSTransactionEntity ADD COLUMN transactionType TEXT NOT NULL DEFAULT 'Sales';

-- Step 2 to 3
ALTER TABLE POSTransactionEntity ADD COLUMN returnedInvoiceId TEXT;

-- Step 3 to 4
CREATE TABLE IF NOT EXISTS POSPaymentEntryEntity (dbPaymentEntryId INTEGER PRIMARY KEY AUTOINCREMENT,
    shiftId TEXT NOT NULL, userId TEXT NOT NULL, customerId TEXT NOT NULL, currency TEXT NOT NULL, mode TEXT NOT NULL,
    modeOfPayment TEXT NOT NULL, amount REAL NOT NULL, timestamp TEXT NOT NULL);

-- Step 4 to 5
CREATE TABLE IF NOT EXISTS POSTaxEntity (dbTaxId INTEGER PRIMARY KEY AUTOINCREMENT, dbItemId INTEGER NOT NULL,
    id TEXT NOT NULL, title TEXT NOT NULL, taxPercent REAL NOT NULL, taxIncluded INTEGER NOT NULL,
    FOREIGN KEY (dbItemId) REFERENCES POSItemEntity (dbItemId) ON UPDATE NO ACTION ON DELETE NO ACTION);

-- Step 5 to 6
ALTER TABLE POSItemEntity RENAME TO POSTransactionItemEntity;
ALTER TABLE POSTransactionEntity ADD COLUMN bypassGrandTotalDiscountValidations INTEGER;
ALTER TABLE POSTransactionEntity ADD COLUMN grandTotalDiscountValue REAL NOT NULL DEFAULT 0;
ALTER TABLE POSTransactionItemEntity ADD COLUMN serialNumber TEXT;
ALTER TABLE POSTransactionItemEntity ADD COLUMN batchNumber TEXT;
ALTER TABLE POSTransactionEntity ADD COLUMN grandTotalDiscountPercentage REAL NOT NULL DEFAULT 0;
ALTER TABLE POSTransactionEntity ADD COLUMN notes TEXT;
ALTER TABLE POSTransactionEntity ADD COLUMN needsReview INTEGER;
CREATE TABLE IF NOT EXISTS POSProfileDataEntity (allowGrandTotalDiscount INTEGER NOT NULL,
    maxGrandTotalDiscountPercentage REAL NOT NULL, maxGrandTotalDiscountAmount REAL NOT NULL,
    forceOnlineMode INTEGER NOT NULL, allowPartialPayment INTEGER NOT NULL, allowItemRateEditOnSales INTEGER,
    allowItemRateEditOnReturnItem INTEGER NOT NULL, allowItemRateEditOnReturnInvoice INTEGER, deviceName TEXT,
    currency TEXT NOT NULL, defaultCustomerId TEXT, receiptPrintFormatType TEXT NOT NULL, printFormat TEXT NOT NULL,
    enableReturnDaysControl INTEGER NOT NULL, allowedDaysToReturnSalesInvoice INTEGER NOT NULL,
    allowSupervisorToBypassReturnPolicy INTEGER NOT NULL,
    allowSupervisorBypassInvoiceGrandTotalDiscount INTEGER NOT NULL, cacheItemPicture INTEGER NOT NULL,
    allowSupervisorToBypassTheReturnPolicy INTEGER NOT NULL, enableCacheItemPicture INTEGER NOT NULL,
    posSalesTaxesTemplateId TEXT, defaultPriceListId TEXT, isBatchRequired INTEGER NOT NULL,
    isSerialRequired INTEGER NOT NULL, dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT,
    lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSCustomerEntity (id TEXT, title TEXT NOT NULL, primaryPhone TEXT, primaryEmail TEXT,
    profilePicturePath TEXT, customerGroupId TEXT, customerTypeId TEXT, territoryId TEXT, nationalId TEXT,
    creditBalance REAL, outstanding REAL, creditLimit REAL, notes TEXT, cardNumber TEXT,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSCustomerPhoneEntity (customerId TEXT NOT NULL, id TEXT NOT NULL, title TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSCustomerEmailEntity (customerId TEXT NOT NULL, id TEXT NOT NULL, title TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSCustomerAddressEntity (customerId TEXT NOT NULL, countryId TEXT, cityId TEXT, areaId TEXT,
    addressLine TEXT, notes TEXT, gpsUrl TEXT, id TEXT NOT NULL, title TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSSalesTaxesEntity (accountName TEXT NOT NULL, type TEXT NOT NULL, value REAL NOT NULL,
    isIncluded INTEGER NOT NULL, dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSItemTaxTemplateEntity (accountName TEXT NOT NULL, company TEXT, rate REAL NOT NULL,
    id TEXT NOT NULL, title TEXT NOT NULL, dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT,
    lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSListItemTaxEntity (taxTemplateId TEXT NOT NULL, itemId TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSListItemBatchEntity (itemId TEXT NOT NULL, productionDate TEXT NOT NULL,
    expiryDate TEXT NOT NULL, id TEXT NOT NULL, dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT,
    lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSItemSerialEntity (serialNumber TEXT NOT NULL, itemId TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSItemAttributeEntity (id TEXT NOT NULL, title TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSItemAttributeValueEntity (attributeId TEXT NOT NULL, id TEXT NOT NULL,
    title TEXT NOT NULL, dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSItemPictureEntity (itemId TEXT NOT NULL, fileName TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSWarehouseItemEntity (warehouseId TEXT NOT NULL, itemId TEXT NOT NULL,
    storeId TEXT NOT NULL, stockBalance INTEGER NOT NULL, dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT,
    lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSTerritoryEntity (id TEXT NOT NULL, title TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSCustomerTypeEntity (id TEXT NOT NULL, title TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSCustomerGroupEntity (id TEXT NOT NULL, title TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSItemGroupEntity (id TEXT NOT NULL, title TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSCountryEntity (id TEXT NOT NULL, title TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSCityEntity (countryId TEXT NOT NULL, id TEXT NOT NULL, title TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSAreaEntity (cityId TEXT NOT NULL, id TEXT NOT NULL, title TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSItemGroupRestrictedReturnEntity (id TEXT NOT NULL, dbId INTEGER PRIMARY KEY AUTOINCREMENT,
    lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSTableOfTableEntity (id TEXT NOT NULL, dbId INTEGER PRIMARY KEY AUTOINCREMENT,
    lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSPaymentMethodEntity (paymentType TEXT, allowInReturns INTEGER NOT NULL, id TEXT NOT NULL,
    title TEXT NOT NULL, dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSContractEntity (id TEXT NOT NULL, title TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSContractorEntity (id TEXT NOT NULL, title TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSListItemEntity (itemGroupId TEXT NOT NULL, hasBatchNumber INTEGER NOT NULL,
    hasSerialNumber INTEGER NOT NULL, attributes TEXT, hasVariants INTEGER NOT NULL, isShortage INTEGER NOT NULL,
    parentItemId TEXT, maxAllowedQtyPerTransaction REAL, maxAllowedDiscountPercent REAL, itemTaxTemplateId TEXT,
    id TEXT NOT NULL, title TEXT NOT NULL, dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT,
    lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS POSItemPriceDAO (itemId TEXT NOT NULL, priceList TEXT NOT NULL, rate REAL NOT NULL,
    batchId TEXT, uom TEXT, customerId TEXT, id TEXT NOT NULL, dbId INTEGER PRIMARY KEY AUTOINCREMENT,
    lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE UNIQUE INDEX index_POSCustomerEntity_id ON POSCustomerEntity (id);
CREATE UNIQUE INDEX index_POSSalesTaxesEntity_accountName ON POSSalesTaxesEntity (accountName);
CREATE UNIQUE INDEX index_POSItemAttributeEntity_id ON POSItemAttributeEntity (id);
CREATE UNIQUE INDEX index_POSItemAttributeValueEntity_id ON POSItemAttributeValueEntity (id);
CREATE UNIQUE INDEX index_POSTerritoryEntity_id ON POSTerritoryEntity (id);
CREATE UNIQUE INDEX index_POSCustomerTypeEntity_id ON POSCustomerTypeEntity (id);
CREATE UNIQUE INDEX index_POSCustomerGroupEntity_id ON POSCustomerGroupEntity (id);
CREATE UNIQUE INDEX index_POSItemGroupEntity_id ON POSItemGroupEntity (id);
CREATE UNIQUE INDEX index_POSCountryEntity_id ON POSCountryEntity (id);
CREATE UNIQUE INDEX index_POSCityEntity_id ON POSCityEntity (id);
CREATE UNIQUE INDEX index_POSAreaEntity_id ON POSAreaEntity (id);
CREATE UNIQUE INDEX index_POSItemGroupRestrictedReturnEntity_id ON POSItemGroupRestrictedReturnEntity (id);
CREATE UNIQUE INDEX index_POSTableOfTableEntity_id ON POSTableOfTableEntity (id);
CREATE UNIQUE INDEX index_POSPaymentMethodEntity_id ON POSPaymentMethodEntity (id);
CREATE UNIQUE INDEX index_POSContractEntity_id ON POSContractEntity (id);
CREATE UNIQUE INDEX index_POSContractorEntity_id ON POSContractorEntity (id);

-- Step 6 to 7
ALTER TABLE POSItemEntity ADD COLUMN imageUrl TEXT;

-- Step 7 to 8
CREATE TABLE IF NOT EXISTS PosMasterDataLoadStateEntity (posProfileId TEXT NOT NULL, nextItemPageId TEXT,
    nextCustomerPageId TEXT, PRIMARY KEY (posProfileId));
CREATE TABLE IF NOT EXISTS CustomerAddressEntity (addressId TEXT NOT NULL, customerId TEXT NOT NULL,
    countryId TEXT NOT NULL, cityId TEXT NOT NULL, areaId TEXT NOT NULL, addressType TEXT NOT NULL,
    addressTitle TEXT NOT NULL, addressLine1 TEXT NOT NULL, addressLine2 TEXT, notes TEXT, gpsUrl TEXT,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
INSERT INTO CustomerAddressEntity (addressId, customerId, countryId, cityId, areaId, addressType, addressTitle,
    addressLine1, notes, gpsUrl, dbId, lastUpdateLocal, lastUpdateServer)
    SELECT id, customerId, IFNULL(countryId, ''), IFNULL(cityId, ''), IFNULL(areaId, ''), '', title,
        IFNULL(addressLine, ''), notes, gpsUrl, dbId, lastUpdateLocal, lastUpdateServer
    FROM POSCustomerAddressEntity;
DROP TABLE POSCustomerAddressEntity;
CREATE TABLE IF NOT EXISTS AddressTypeEntity (id TEXT NOT NULL, title TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE UNIQUE INDEX index_AddressTypeEntity_id ON AddressTypeEntity (id);

-- Step 9 to 10
CREATE TABLE IF NOT EXISTS UOMEntity (id TEXT NOT NULL, mustBeWholeNumber INTEGER NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE UNIQUE INDEX index_UOMEntity_id ON UOMEntity (id);

-- Step 10 to 11
CREATE INDEX index_POSCustomerPhoneEntity_customerId ON POSCustomerPhoneEntity (customerId);
CREATE INDEX index_POSCustomerEmailEntity_customerId ON POSCustomerEmailEntity (customerId);

-- Step 11 to 12
ALTER TABLE CustomerAddressEntity RENAME COLUMN areaId TO oldAreaId;
ALTER TABLE CustomerAddressEntity ADD COLUMN areaId TEXT;
UPDATE CustomerAddressEntity SET areaId = oldAreaId;
ALTER TABLE CustomerAddressEntity DROP COLUMN oldAreaId;

-- Step 12 to 13
ALTER TABLE POSItemPriceEntity ADD COLUMN priceList TEXT NOT NULL DEFAULT '';
ALTER TABLE POSItemPriceEntity ADD COLUMN currency TEXT NOT NULL DEFAULT '';
ALTER TABLE PosMasterDataLoadStateEntity ADD COLUMN nextItemPriceId TEXT;

-- Step 13 to 14
CREATE TABLE IF NOT EXISTS CustomerPhoneEntity (customerId TEXT NOT NULL, phone TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
INSERT INTO CustomerPhoneEntity (customerId, phone, dbId, lastUpdateLocal, lastUpdateServer)
    SELECT customerId, title, dbId, lastUpdateLocal, lastUpdateServer
    FROM POSCustomerPhoneEntity;
DROP TABLE POSCustomerPhoneEntity;
ALTER TABLE CustomerPhoneEntity RENAME TO POSCustomerPhoneEntity;
CREATE TABLE IF NOT EXISTS CustomerEmailEntity (customerId TEXT NOT NULL, email TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
INSERT INTO CustomerEmailEntity (customerId, email, dbId, lastUpdateLocal, lastUpdateServer)
    SELECT customerId, title, dbId, lastUpdateLocal, lastUpdateServer
    FROM POSCustomerEmailEntity;
DROP TABLE POSCustomerEmailEntity;
ALTER TABLE CustomerEmailEntity RENAME TO POSCustomerEmailEntity;
CREATE INDEX index_POSCustomerPhoneEntity_customerId ON POSCustomerPhoneEntity (customerId);
CREATE INDEX index_POSCustomerEmailEntity_customerId ON POSCustomerEmailEntity (customerId);

-- Step 14 to 15
ALTER TABLE POSItemBatchEntity ADD COLUMN batchQty REAL NOT NULL DEFAULT 0;

-- Step 15 to 16
CREATE TABLE IF NOT EXISTS ItemEquivalentEntity (itemCode TEXT NOT NULL, equivalentItemCode TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);
CREATE TABLE IF NOT EXISTS ItemAlternativeEntity (itemCode TEXT NOT NULL, alternativeItemCode TEXT NOT NULL,
    dbId INTEGER PRIMARY KEY AUTOINCREMENT, lastUpdateLocal TEXT, lastUpdateServer TEXT);

-- Step 16 to 17
ALTER TABLE POSCustomerEntity ADD COLUMN disabled INTEGER NOT NULL DEFAULT 0;

-- Step 17 to 18
ALTER TABLE POSItemEntity ADD COLUMN disabled INTEGER NOT NULL DEFAULT 0;

-- Step 18 to 19
DROP VIEW POSItemView;
CREATE VIEW POSItemView AS
    SELECT POSItemEntity.itemCode AS id, POSItemEntity.itemTitle AS title, POSItemEntity.disabled,
        POSItemEntity.quantity, POSItemEntity.description, POSItemBatchEntity.batchId AS batchNumber,
        POSItemEntity.itemGroupId, POSItemSerialEntity.serialNumber,
        POSDrugItemActiveIngredientEntity.drugActiveIngredient, POSItemSerialEntity.status,
        POSItemBatchEntity.expiryDate, POSItemBarcodeEntity.barcode
    FROM POSItemEntity
    LEFT JOIN POSItemBatchEntity ON POSItemEntity.itemCode = POSItemBatchEntity.itemCode
    LEFT JOIN POSItemSerialEntity ON POSItemEntity.itemCode = POSItemSerialEntity.itemCode
    LEFT JOIN POSItemBarcodeEntity ON POSItemEntity.itemCode = POSItemBarcodeEntity.itemCode
    LEFT JOIN POSDrugItemActiveIngredientEntity ON POSItemEntity.itemCode = POSDrugItemActiveIngredientEntity.itemCode;

-- Step 19 to 20
ALTER TABLE POSTransactionEntity ADD COLUMN isDraft INTEGER NOT NULL DEFAULT 0;

-- Step 20 to 21

-- Step 22 to 23
ALTER TABLE POSProfileSettingsEntity ADD COLUMN priceList TEXT NOT NULL DEFAULT 'Standard Selling';
ALTER TABLE POSItemEntity DROP COLUMN priceListRate;

-- Step 23 to 24
ALTER TABLE POSTransactionEntity ADD COLUMN isHeld INTEGER NOT NULL DEFAULT 0;
ALTER TABLE POSProfileSettingsEntity ADD COLUMN allowOnHoldTransactions INTEGER NOT NULL DEFAULT 0;
ALTER TABLE POSProfileSettingsEntity ADD COLUMN maximumTransactionHoldingTimeMinutes INTEGER NOT NULL DEFAULT 0;
ALTER TABLE POSProfileSettingsEntity ADD COLUMN maximumOnHoldTransactions INTEGER NOT NULL DEFAULT 0;

-- Step 24 to 25
ALTER TABLE POSTransactionItemEntity ADD COLUMN selectedUOM TEXT;
ALTER TABLE POSTransactionItemEntity ADD COLUMN basePrice REAL NOT NULL DEFAULT 0;

-- Step 25 to 26
ALTER TABLE PosMasterDataLoadStateEntity ADD COLUMN nextTemplatePageId TEXT;
ALTER TABLE POSItemEntity ADD COLUMN variantOf TEXT;
CREATE TABLE IF NOT EXISTS TemplateEntity (id TEXT NOT NULL, title TEXT NOT NULL, disabled INTEGER NOT NULL,
    PRIMARY KEY (id));
CREATE TABLE IF NOT EXISTS TemplateAttributeEntity (id INTEGER PRIMARY KEY AUTOINCREMENT, templateId TEXT NOT NULL,
    attribute TEXT NOT NULL, FOREIGN KEY (templateId) REFERENCES TemplateEntity (id)
    ON UPDATE NO ACTION ON DELETE NO ACTION);
CREATE TABLE IF NOT EXISTS TemplateAttributeValueEntity (id INTEGER PRIMARY KEY AUTOINCREMENT,
    attributeId INTEGER NOT NULL, value TEXT NOT NULL, FOREIGN KEY (attributeId) REFERENCES TemplateAttributeEntity (id)
    ON UPDATE NO ACTION ON DELETE NO ACTION);

-- Step 26 to 27
ALTER TABLE POSShiftEntity ADD COLUMN separateCashierAndPosUser INTEGER NOT NULL DEFAULT 0;
ALTER TABLE POSShiftEntity ADD COLUMN cashier INTEGER NOT NULL DEFAULT 1;
ALTER TABLE POSShiftEntity ADD COLUMN posUser INTEGER NOT NULL DEFAULT 1;

-- Step 28 to 29
ALTER TABLE POSItemBatchEntity DROP COLUMN warehouse;

-- Step 29 to 30
CREATE TABLE IF NOT EXISTS POSSalesPersonEntity (id TEXT NOT NULL PRIMARY KEY, title TEXT NOT NULL);
ALTER TABLE POSProfileSettingsEntity ADD COLUMN allowUserToAddSalesPersonOnTransaction INTEGER NOT NULL DEFAULT 0;
CREATE TABLE IF NOT EXISTS SalesPersonTransactionEntity (dbTransactionId INTEGER, salesPersonId TEXT NOT NULL,
    PRIMARY KEY (dbTransactionId, salesPersonId));
ALTER TABLE POSProfileSettingsEntity ADD COLUMN requireSalesPersonOnTransaction INTEGER NOT NULL DEFAULT 0;

-- Step 30 to 31
ALTER TABLE POSTransactionEntity ADD COLUMN dueDate TEXT;

-- Step 31 to 32
ALTER TABLE POSShiftAmountEntity ADD COLUMN paymentType TEXT;

-- Step 32 to 33
DROP VIEW IF EXISTS PaymentMethodTransactionCount;
CREATE VIEW PaymentMethodTransactionCount AS
    SELECT pe.paymentMethod, COUNT(pe.paymentMethod) as count, pt.shiftId
    FROM POSTransactionEntity pt
    LEFT JOIN POSPaymentEntity pe ON pt.dbTransactionId = pe.dbTransactionId
    WHERE pe.paidAmount > 0
    GROUP BY pe.paymentMethod, pt.shiftId;

-- Step 33 to 34
ALTER TABLE POSProfileSettingsEntity
    ADD COLUMN requireApprovalForCustomersWithOverdueInvoices INTEGER NOT NULL DEFAULT 0;

-- Step 34 to 35
ALTER TABLE POSProfileSettingsEntity ADD COLUMN enableLocationBasedItemPicking INTEGER NOT NULL DEFAULT 0;
ALTER TABLE POSProfileSettingsEntity ADD COLUMN pickSlipPrintFormatMobile TEXT;

-- Step 35 to 36
DROP VIEW IF EXISTS PaymentMethodPaymentEntryCount;
CREATE VIEW PaymentMethodPaymentEntryCount AS
    SELECT modeOfPayment AS paymentMethod, COUNT(*) AS count, shiftId
    FROM POSPaymentEntryEntity
    GROUP BY modeOfPayment, shiftId;

-- Step 36 to 37
ALTER TABLE POSProfileSettingsEntity ADD COLUMN enableUserLevelDiscountValidation INTEGER NOT NULL DEFAULT 0;
ALTER TABLE POSProfileSettingsEntity ADD COLUMN requireApprovalOnExceedingDiscountOnItem INTEGER NOT NULL DEFAULT 0;

-- Step 37 to 38
ALTER TABLE POSItemEntity ADD COLUMN companyPartsMovementCode TEXT NOT NULL DEFAULT '';
ALTER TABLE POSItemEntity ADD COLUMN companyGrossProfitCode TEXT NOT NULL DEFAULT '';
ALTER TABLE POSItemEntity ADD COLUMN companyCostMarkupPercentage REAL NOT NULL DEFAULT 0.0;
ALTER TABLE POSItemEntity ADD COLUMN warehousePartsMovementCode TEXT NOT NULL DEFAULT '';
ALTER TABLE POSItemEntity ADD COLUMN warehouseGrossProfitCode TEXT NOT NULL DEFAULT '';
ALTER TABLE POSItemEntity ADD COLUMN warehouseCostMarkupPercentage REAL NOT NULL DEFAULT 0.0;

-- Step 38 to 39
DROP VIEW IF EXISTS POSItemView;
CREATE VIEW POSItemView AS
    SELECT POSItemEntity.itemCode AS id, POSItemEntity.itemTitle AS title, POSItemEntity.disabled,
        POSItemEntity.quantity, POSItemEntity.description, POSItemBatchEntity.batchId AS batchNumber,
        POSItemEntity.itemGroupId, POSItemEntity.companyPartsMovementCode, POSItemEntity.companyGrossProfitCode,
        POSItemEntity.companyCostMarkupPercentage, POSItemEntity.warehousePartsMovementCode,
        POSItemEntity.warehouseGrossProfitCode, POSItemEntity.warehouseCostMarkupPercentage,
        POSItemSerialEntity.serialNumber, POSDrugItemActiveIngredientEntity.drugActiveIngredient,
        POSItemSerialEntity.status, POSItemBatchEntity.expiryDate, POSItemBarcodeEntity.barcode
    FROM POSItemEntity
    LEFT JOIN POSItemBatchEntity ON POSItemEntity.itemCode = POSItemBatchEntity.itemCode
    LEFT JOIN POSItemSerialEntity ON POSItemEntity.itemCode = POSItemSerialEntity.itemCode
    LEFT JOIN POSItemBarcodeEntity ON POSItemEntity.itemCode = POSItemBarcodeEntity.itemCode
    LEFT JOIN POSDrugItemActiveIngredientEntity ON POSItemEntity.itemCode = POSDrugItemActiveIngredientEntity.itemCode;

-- Step 39 to 40
ALTER TABLE POSItemEntity ADD COLUMN brand TEXT;
ALTER TABLE POSItemEntity ADD COLUMN minimumSellingRate REAL NOT NULL DEFAULT 0.0;
DROP VIEW IF EXISTS POSItemView;
CREATE VIEW POSItemView AS
    SELECT POSItemEntity.itemCode AS id, POSItemEntity.itemTitle AS title, POSItemEntity.disabled,
        POSItemEntity.quantity, POSItemEntity.description, POSItemBatchEntity.batchId AS batchNumber,
        POSItemEntity.itemGroupId, POSItemEntity.companyPartsMovementCode, POSItemEntity.companyGrossProfitCode,
        POSItemEntity.companyCostMarkupPercentage, POSItemEntity.warehousePartsMovementCode,
        POSItemEntity.warehouseGrossProfitCode, POSItemEntity.warehouseCostMarkupPercentage, POSItemEntity.brand,
        POSItemEntity.minimumSellingRate, POSItemSerialEntity.serialNumber,
        POSDrugItemActiveIngredientEntity.drugActiveIngredient, POSItemSerialEntity.status,
        POSItemBatchEntity.expiryDate, POSItemBarcodeEntity.barcode
    FROM POSItemEntity
    LEFT JOIN POSItemBatchEntity ON POSItemEntity.itemCode = POSItemBatchEntity.itemCode
    LEFT JOIN POSItemSerialEntity ON POSItemEntity.itemCode = POSItemSerialEntity.itemCode
    LEFT JOIN POSItemBarcodeEntity ON POSItemEntity.itemCode = POSItemBarcodeEntity.itemCode
    LEFT JOIN POSDrugItemActiveIngredientEntity ON POSItemEntity.itemCode = POSDrugItemActiveIngredientEntity.itemCode;

-- Step 40 to 41
ALTER TABLE POSProfileSettingsEntity ADD COLUMN requireReturnReason INTEGER NOT NULL DEFAULT 0;

-- Step 41 to 42
ALTER TABLE POSProfileSettingsEntity ADD COLUMN deliveryNoteDodoravXml TEXT;
ALTER TABLE POSProfileSettingsEntity ADD COLUMN paymentEntryPrintFormatMobile TEXT;
ALTER TABLE POSProfileSettingsEntity ADD COLUMN quotationDodoravXml TEXT;

-- Step 42 to 43
CREATE TABLE IF NOT EXISTS CustomerZatcaConfig (dbId INTEGER PRIMARY KEY AUTOINCREMENT, customerId TEXT NOT NULL,
    addressId TEXT, vat TEXT NOT NULL, FOREIGN KEY (customerId) REFERENCES POSCustomerEntity (id));
CREATE TABLE IF NOT EXISTS ZatcaBuyerId (dbId INTEGER PRIMARY KEY AUTOINCREMENT, customerId TEXT NOT NULL,
    typeCode TEXT NOT NULL, typeName TEXT NOT NULL, value TEXT NOT NULL,
    FOREIGN KEY (customerId) REFERENCES POSCustomerEntity (id));
ALTER TABLE CustomerAddressEntity ADD COLUMN countryCode TEXT;
ALTER TABLE CustomerAddressEntity ADD COLUMN buildingNumber TEXT;
ALTER TABLE CustomerAddressEntity ADD COLUMN postalCode TEXT;

-- Step 43 to 44
CREATE INDEX index_POSItemEntity_brand_disabled ON POSItemEntity (brand, disabled);

-- Step 44 to 45
ALTER TABLE POSTransactionEntity ADD COLUMN serverId TEXT;

-- Step 45 to 46
ALTER TABLE POSProfileSettingsEntity ADD COLUMN isZatcaEnabled INTEGER NOT NULL DEFAULT 0;

-- Step 46 to 47
ALTER TABLE POSProfileSettingsEntity ADD COLUMN enableReturnPolicy INTEGER NOT NULL DEFAULT 0;

-- Step 47 to 48
ALTER TABLE POSTransactionEntity ADD COLUMN isReadOnly INTEGER NOT NULL DEFAULT 0;

-- Step 48 to 49
ALTER TABLE POSProfileSettingsEntity ADD COLUMN allowUserToEditDiscount INTEGER NOT NULL DEFAULT 0;
ALTER TABLE POSProfileSettingsEntity ADD COLUMN maximumItemDiscountPercentage REAL NOT NULL DEFAULT 0;

-- Step 49 to 50
ALTER TABLE POSProfileSettingsEntity ADD COLUMN disableManualPicking INTEGER NOT NULL DEFAULT 0;

-- Step 50 to 51
ALTER TABLE CustomerZatcaConfig RENAME COLUMN vat TO oldVat;
ALTER TABLE CustomerZatcaConfig ADD COLUMN vat TEXT;
UPDATE CustomerZatcaConfig SET vat = oldVat;
ALTER TABLE CustomerZatcaConfig DROP COLUMN oldVat;

-- Step 51 to 52
CREATE UNIQUE INDEX index_POSItemUnitOfMeasurementEntity_itemCode_unitOfMeasurement
    ON POSItemUnitOfMeasurementEntity (itemCode, unitOfMeasurement);
CREATE UNIQUE INDEX index_ItemAlternativeEntity_itemCode_alternativeItemCode
    ON ItemAlternativeEntity (itemCode, alternativeItemCode);
CREATE UNIQUE INDEX index_ItemEquivalentEntity_itemCode_equivalentItemCode
    ON ItemEquivalentEntity (itemCode, equivalentItemCode);
CREATE UNIQUE INDEX index_ItemTaxEntity_itemCode_id ON ItemTaxEntity (itemCode, id);

-- Step 52 to 53
ALTER TABLE POSProfileSettingsEntity ADD COLUMN requireApprovalForCustomersWithNoCreditLimit INTEGER NOT NULL DEFAULT 0;

-- Step 53 to 54
DROP TABLE POSCityEntity;
DROP TABLE POSAreaEntity;
ALTER TABLE CustomerAddressEntity RENAME COLUMN areaId TO area;
ALTER TABLE CustomerAddressEntity RENAME COLUMN cityId TO city;

-- Step 54 to 55
ALTER TABLE POSProfileSettingsEntity ADD COLUMN restrictModesOfPaymentInReturn INTEGER NOT NULL DEFAULT 0;
ALTER TABLE POSProfileSettingsEntity ADD COLUMN defaultTransactionType TEXT;

-- Step 56 to 57
ALTER TABLE POSProfileSettingsEntity ADD COLUMN enableAutofillAmountInReturn INTEGER NOT NULL DEFAULT 0;

-- Step 57 to 58
ALTER TABLE POSProfileSettingsEntity ADD COLUMN allowReturnsWithNoPayment INTEGER NOT NULL DEFAULT 0;

-- Step 58 to 59
ALTER TABLE POSItemEntity ADD COLUMN isStockItem INTEGER NOT NULL DEFAULT 1;
DROP VIEW IF EXISTS POSItemView;
CREATE VIEW POSItemView AS
    SELECT POSItemEntity.itemCode AS id, POSItemEntity.itemTitle AS title, POSItemEntity.disabled,
        POSItemEntity.quantity, POSItemEntity.description, POSItemBatchEntity.batchId AS batchNumber,
        POSItemEntity.itemGroupId, POSItemEntity.companyPartsMovementCode, POSItemEntity.companyGrossProfitCode,
        POSItemEntity.companyCostMarkupPercentage, POSItemEntity.warehousePartsMovementCode,
        POSItemEntity.warehouseGrossProfitCode, POSItemEntity.warehouseCostMarkupPercentage, POSItemEntity.brand,
        POSItemEntity.minimumSellingRate, POSItemSerialEntity.serialNumber,
        POSDrugItemActiveIngredientEntity.drugActiveIngredient, POSItemSerialEntity.status,
        POSItemBatchEntity.expiryDate, POSItemBarcodeEntity.barcode, POSItemEntity.isStockItem
    FROM POSItemEntity
    LEFT JOIN POSItemBatchEntity ON POSItemEntity.itemCode = POSItemBatchEntity.itemCode
    LEFT JOIN POSItemSerialEntity ON POSItemEntity.itemCode = POSItemSerialEntity.itemCode
    LEFT JOIN POSItemBarcodeEntity ON POSItemEntity.itemCode = POSItemBarcodeEntity.itemCode
    LEFT JOIN POSDrugItemActiveIngredientEntity ON POSItemEntity.itemCode = POSDrugItemActiveIngredientEntity.itemCode;

-- Step 59 to 60
ALTER TABLE POSProfileSettingsEntity ADD COLUMN allowCouponUsage INTEGER NOT NULL DEFAULT 0;
