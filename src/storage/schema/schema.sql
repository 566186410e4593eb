-- The layout of a new file. A change here needs a new version and a step in migrations.sql.

CREATE TABLE IF NOT EXISTS `POSShiftEntity` (
    `dbShiftId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `shiftId` TEXT NOT NULL,
    `userId` TEXT NOT NULL,
    `profileId` TEXT NOT NULL,
    `currency` TEXT NOT NULL,
    `timestamp` TEXT NOT NULL,
    `isClosed` INTEGER NOT NULL,
    `separateCashierAndPosUser` INTEGER NOT NULL,
    `cashier` INTEGER NOT NULL,
    `posUser` INTEGER NOT NULL
);

CREATE TABLE IF NOT EXISTS `POSShiftAmountEntity` (
    `dbAmountId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `dbShiftId` INTEGER NOT NULL,
    `paymentMethod` TEXT NOT NULL,
    `amount` REAL NOT NULL,
    `paymentType` TEXT,
    FOREIGN KEY (`dbShiftId`) REFERENCES `POSShiftEntity` (`dbShiftId`)
        ON UPDATE NO ACTION ON DELETE NO ACTION
);

CREATE TABLE IF NOT EXISTS `POSTransactionEntity` (
    `dbTransactionId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `transactionId` TEXT,
    `serverId` TEXT,
    `transactionType` TEXT NOT NULL,
    `shiftId` TEXT NOT NULL,
    `userId` TEXT NOT NULL,
    `deviceId` TEXT NOT NULL,
    `customerId` TEXT NOT NULL,
    `grandTotal` REAL NOT NULL,
    `changeAmount` REAL NOT NULL,
    `currency` TEXT NOT NULL,
    `timestamp` TEXT NOT NULL,
    `forceOnline` INTEGER NOT NULL,
    `isDraft` INTEGER NOT NULL,
    `isHeld` INTEGER NOT NULL,
    `isReadOnly` INTEGER NOT NULL,
    `isSynced` INTEGER,
    `hasFailed` INTEGER,
    `lastSync` TEXT,
    `deviceName` TEXT,
    `returnedInvoiceId` TEXT,
    `notes` TEXT,
    `needsReview` INTEGER,
    `grandTotalDiscountPercentage` REAL NOT NULL,
    `grandTotalDiscountValue` REAL NOT NULL,
    `bypassGrandTotalDiscountValidations` INTEGER,
    `dueDate` TEXT
);

CREATE TABLE IF NOT EXISTS `POSTransactionItemEntity` (
    `dbItemId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `dbTransactionId` INTEGER NOT NULL,
    `lineNumber` INTEGER NOT NULL,
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `quantity` REAL NOT NULL,
    `untaxedPrice` REAL NOT NULL,
    `priceListRate` REAL NOT NULL,
    `discountValue` REAL NOT NULL,
    `taxPercent` REAL NOT NULL,
    `serialNumber` TEXT,
    `batchNumber` TEXT,
    `selectedUOM` TEXT,
    `basePrice` REAL NOT NULL,
    FOREIGN KEY (`dbTransactionId`) REFERENCES `POSTransactionEntity` (`dbTransactionId`)
        ON UPDATE NO ACTION ON DELETE NO ACTION
);

CREATE TABLE IF NOT EXISTS `POSPaymentEntity` (
    `dbPaymentId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `dbTransactionId` INTEGER NOT NULL,
    `paymentMethod` TEXT NOT NULL,
    `paidAmount` REAL NOT NULL,
    FOREIGN KEY (`dbTransactionId`) REFERENCES `POSTransactionEntity` (`dbTransactionId`)
        ON UPDATE NO ACTION ON DELETE NO ACTION
);

CREATE TABLE IF NOT EXISTS `POSTranslationEntity` (
    `languageKey` TEXT NOT NULL,
    `translationKey` TEXT NOT NULL,
    `translationValue` TEXT NOT NULL,
    PRIMARY KEY (`languageKey`, `translationKey`)
);

CREATE TABLE IF NOT EXISTS `POSPaymentEntryEntity` (
    `dbPaymentEntryId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `shiftId` TEXT NOT NULL,
    `userId` TEXT NOT NULL,
    `customerId` TEXT NOT NULL,
    `currency` TEXT NOT NULL,
    `mode` TEXT NOT NULL,
    `modeOfPayment` TEXT NOT NULL,
    `amount` REAL NOT NULL,
    `timestamp` TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS `POSProfileSettingsEntity` (
    `posProfileId` TEXT NOT NULL,
    `allowGrandTotalDiscount` INTEGER NOT NULL,
    `maxGrandTotalDiscountPercentage` REAL NOT NULL,
    `maxGrandTotalDiscountAmount` REAL NOT NULL,
    `maximumItemDiscountPercentage` REAL NOT NULL,
    `allowOnHoldTransactions` INTEGER NOT NULL,
    `maximumTransactionHoldingTimeMinutes` INTEGER NOT NULL,
    `maximumOnHoldTransactions` INTEGER NOT NULL,
    `forceOnlineMode` INTEGER NOT NULL,
    `allowPartialPayment` INTEGER NOT NULL,
    `allowItemRateEditOnSales` INTEGER NOT NULL,
    `allowItemRateEditOnReturnItem` INTEGER NOT NULL,
    `allowItemRateEditOnReturnInvoice` INTEGER,
    `allowUserToAddSalesPersonOnTransaction` INTEGER NOT NULL,
    `requireApprovalForCustomersWithOverdueInvoices` INTEGER NOT NULL,
    `requireSalesPersonOnTransaction` INTEGER NOT NULL,
    `enableUserLevelDiscountValidation` INTEGER NOT NULL,
    `requireApprovalOnExceedingDiscountOnItem` INTEGER NOT NULL,
    `deviceName` TEXT,
    `currency` TEXT NOT NULL,
    `defaultCustomerId` TEXT,
    `receiptPrintFormat` TEXT NOT NULL,
    `allowSupervisorToBypassInvoiceGrandTotalDiscount` INTEGER NOT NULL,
    `offlineMaximumCustomerCreditLimit` REAL NOT NULL,
    `updateItemStockIntervalInMinutes` INTEGER NOT NULL,
    `hideUnavailableItems` INTEGER NOT NULL,
    `defaultCountryCode` TEXT NOT NULL,
    `validateOnChange` INTEGER NOT NULL,
    `warehouse` TEXT NOT NULL,
    `priceList` TEXT NOT NULL,
    `enableLocationBasedItemPicking` INTEGER NOT NULL,
    `pickSlipPrintFormatMobile` TEXT,
    `requireReturnReason` INTEGER NOT NULL,
    `quotationDodoravXml` TEXT,
    `deliveryNoteDodoravXml` TEXT,
    `paymentEntryPrintFormatMobile` TEXT,
    `isZatcaEnabled` INTEGER NOT NULL,
    `enableReturnPolicy` INTEGER NOT NULL,
    `allowUserToEditDiscount` INTEGER NOT NULL,
    `disableManualPicking` INTEGER NOT NULL,
    `requireApprovalForCustomersWithNoCreditLimit` INTEGER NOT NULL,
    `restrictModesOfPaymentInReturn` INTEGER NOT NULL,
    `defaultTransactionType` TEXT,
    `enableAutofillAmountInReturn` INTEGER NOT NULL,
    `allowReturnsWithNoPayment` INTEGER NOT NULL,
    `allowCouponUsage` INTEGER NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSSalesPersonEntity` (
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    PRIMARY KEY (`id`)
);

CREATE TABLE IF NOT EXISTS `SalesPersonTransactionEntity` (
    `dbTransactionId` INTEGER NOT NULL,
    `salesPersonId` TEXT NOT NULL,
    PRIMARY KEY (`dbTransactionId`, `salesPersonId`)
);

CREATE TABLE IF NOT EXISTS `POSCustomerEntity` (
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `disabled` INTEGER NOT NULL,
    `primaryPhone` TEXT,
    `primaryEmail` TEXT,
    `profilePicturePath` TEXT,
    `customerGroupId` TEXT,
    `customerTypeId` TEXT,
    `territoryId` TEXT,
    `nationalId` TEXT,
    `totalUnpaid` REAL NOT NULL,
    `creditLimit` REAL NOT NULL,
    `notes` TEXT,
    `cardNumber` TEXT,
    `totalUnpaidAmountOffline` TEXT,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSCustomerPhoneEntity` (
    `customerId` TEXT NOT NULL,
    `phone` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSCustomerEmailEntity` (
    `customerId` TEXT NOT NULL,
    `email` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `CustomerAddressEntity` (
    `addressId` TEXT NOT NULL,
    `customerId` TEXT NOT NULL,
    `countryId` TEXT NOT NULL,
    `city` TEXT NOT NULL,
    `area` TEXT,
    `addressType` TEXT NOT NULL,
    `addressTitle` TEXT NOT NULL,
    `addressLine1` TEXT NOT NULL,
    `addressLine2` TEXT,
    `notes` TEXT,
    `gpsUrl` TEXT,
    `countryCode` TEXT,
    `buildingNumber` TEXT,
    `postalCode` TEXT,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `ItemTaxEntity` (
    `itemCode` TEXT NOT NULL,
    `id` TEXT NOT NULL,
    `rate` REAL NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSItemBatchEntity` (
    `batchId` TEXT NOT NULL,
    `itemCode` TEXT NOT NULL,
    `productionDate` TEXT,
    `expiryDate` TEXT,
    `batchQty` REAL NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT,
    FOREIGN KEY (`itemCode`) REFERENCES `POSItemEntity` (`itemCode`)
        ON UPDATE NO ACTION ON DELETE CASCADE
);

CREATE TABLE IF NOT EXISTS `POSItemSerialEntity` (
    `serialNumber` TEXT NOT NULL,
    `itemCode` TEXT NOT NULL,
    `batchNumber` TEXT,
    `status` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT,
    FOREIGN KEY (`itemCode`) REFERENCES `POSItemEntity` (`itemCode`)
        ON UPDATE NO ACTION ON DELETE CASCADE
);

CREATE TABLE IF NOT EXISTS `POSItemAttributeEntity` (
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSItemAttributeValueEntity` (
    `attributeId` TEXT NOT NULL,
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSItemPictureEntity` (
    `itemCode` TEXT NOT NULL,
    `fileName` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSTerritoryEntity` (
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSCustomerTypeEntity` (
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSCustomerGroupEntity` (
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSItemGroupEntity` (
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSCountryEntity` (
    `code` TEXT NOT NULL,
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSCityEntity` (
    `countryId` TEXT NOT NULL,
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSAreaEntity` (
    `cityId` TEXT NOT NULL,
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSItemGroupRestrictedReturnEntity` (
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSTableOfTableEntity` (
    `dataType` TEXT NOT NULL,
    `fields` TEXT NOT NULL,
    `id` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSPaymentMethodEntity` (
    `allowInReturns` INTEGER NOT NULL,
    `posProfile` TEXT NOT NULL,
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSContractEntity` (
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSContractorEntity` (
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSItemEntity` (
    `itemCode` TEXT NOT NULL,
    `itemTitle` TEXT NOT NULL,
    `disabled` INTEGER NOT NULL,
    `itemGroupId` TEXT NOT NULL,
    `isBatchRequired` INTEGER NOT NULL,
    `isSerialRequired` INTEGER NOT NULL,
    `attributes` TEXT,
    `parentItemCode` TEXT,
    `maxAllowedQuantityForSales` REAL,
    `maxAllowedDiscountPercent` REAL NOT NULL,
    `quantity` REAL NOT NULL,
    `defaultUOM` TEXT NOT NULL,
    `description` TEXT NOT NULL,
    `imageUrl` TEXT,
    `variantOf` TEXT,
    `companyPartsMovementCode` TEXT NOT NULL,
    `companyGrossProfitCode` TEXT NOT NULL,
    `companyCostMarkupPercentage` REAL NOT NULL,
    `warehousePartsMovementCode` TEXT NOT NULL,
    `warehouseGrossProfitCode` TEXT NOT NULL,
    `warehouseCostMarkupPercentage` REAL NOT NULL,
    `brand` TEXT,
    `minimumSellingRate` REAL NOT NULL,
    `isStockItem` INTEGER NOT NULL,
    PRIMARY KEY (`itemCode`)
);

CREATE TABLE IF NOT EXISTS `POSItemPriceEntity` (
    `itemCode` TEXT NOT NULL,
    `rate` REAL NOT NULL,
    `priceList` TEXT NOT NULL,
    `currency` TEXT NOT NULL,
    `batchId` TEXT,
    `unitOfMeasurement` TEXT,
    `customerId` TEXT,
    `id` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSDrugItemActiveIngredientEntity` (
    `itemCode` TEXT NOT NULL,
    `drugActiveIngredient` TEXT NOT NULL,
    `dbId` INTEGER,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT,
    PRIMARY KEY (`itemCode`, `drugActiveIngredient`)
);

CREATE TABLE IF NOT EXISTS `POSDrugItemUsageEntity` (
    `itemCode` TEXT NOT NULL,
    `usage` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSItemBarcodeEntity` (
    `barcode` TEXT NOT NULL,
    `itemCode` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSItemUnitOfMeasurementEntity` (
    `itemCode` TEXT NOT NULL,
    `unitOfMeasurement` TEXT NOT NULL,
    `conversionFactor` REAL NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSItemVariantAttributeEntity` (
    `itemCode` TEXT NOT NULL,
    `attribute` TEXT NOT NULL,
    `attributeValue` TEXT,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSCustomerContractingCardEntity` (
    `customerId` TEXT NOT NULL,
    `cardNumber` TEXT NOT NULL,
    `companyCustomer` TEXT NOT NULL,
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSDrugActiveIngredientEntity` (
    `groupId` TEXT NOT NULL,
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSDrugUsageEntity` (
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSNarcoticDrugClassificationEntity` (
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `SalesTaxEntity` (
    `rate` REAL NOT NULL,
    `isIncluded` INTEGER NOT NULL,
    `posProfile` TEXT NOT NULL,
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSProfileItemGroupEntity` (
    `itemGroup` TEXT NOT NULL,
    `posProfile` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `POSProfileCustomerGroupEntity` (
    `customerGroup` TEXT NOT NULL,
    `posProfile` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `DrugInfoEntity` (
    `itemCode` TEXT NOT NULL,
    `manufacturingType` TEXT,
    `manufacturingCompany` TEXT,
    `keywords` TEXT,
    `warnings` TEXT,
    `notes` TEXT,
    `fastMovingItem` INTEGER NOT NULL,
    `refrigeratorClass` INTEGER NOT NULL,
    `shortageItem` INTEGER NOT NULL,
    `genericName` TEXT,
    `company1` TEXT,
    `country1` TEXT,
    `company2` TEXT,
    `country2` TEXT,
    `drugRegistrationNumber` TEXT,
    `storageTemperature` REAL NOT NULL,
    `activeIngredientsCsv` TEXT,
    `contractingClassification` TEXT,
    `contractingBlockClassification` TEXT,
    `narcoticDrugsClassification` TEXT,
    `arabicName` TEXT,
    `drugRegistrationYear` TEXT,
    `shapeType` TEXT,
    PRIMARY KEY (`itemCode`)
);

CREATE TABLE IF NOT EXISTS `PosMasterDataLoadStateEntity` (
    `posProfileId` TEXT NOT NULL,
    `nextItemPageId` TEXT,
    `nextCustomerPageId` TEXT,
    `nextItemPriceId` TEXT,
    `nextTemplatePageId` TEXT,
    PRIMARY KEY (`posProfileId`)
);

CREATE TABLE IF NOT EXISTS `AddressTypeEntity` (
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `UOMEntity` (
    `id` TEXT NOT NULL,
    `mustBeWholeNumber` INTEGER NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `ItemEquivalentEntity` (
    `itemCode` TEXT NOT NULL,
    `equivalentItemCode` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `ItemAlternativeEntity` (
    `itemCode` TEXT NOT NULL,
    `alternativeItemCode` TEXT NOT NULL,
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `lastUpdateLocal` TEXT,
    `lastUpdateServer` TEXT
);

CREATE TABLE IF NOT EXISTS `TemplateEntity` (
    `id` TEXT NOT NULL,
    `title` TEXT NOT NULL,
    `disabled` INTEGER NOT NULL,
    PRIMARY KEY (`id`)
);

CREATE TABLE IF NOT EXISTS `TemplateAttributeEntity` (
    `id` INTEGER PRIMARY KEY AUTOINCREMENT,
    `templateId` TEXT NOT NULL,
    `attribute` TEXT NOT NULL,
    FOREIGN KEY (`templateId`) REFERENCES `TemplateEntity` (`id`)
        ON UPDATE NO ACTION ON DELETE NO ACTION
);

CREATE TABLE IF NOT EXISTS `TemplateAttributeValueEntity` (
    `id` INTEGER PRIMARY KEY AUTOINCREMENT,
    `attributeId` INTEGER NOT NULL,
    `value` TEXT NOT NULL,
    FOREIGN KEY (`attributeId`) REFERENCES `TemplateAttributeEntity` (`id`)
        ON UPDATE NO ACTION ON DELETE NO ACTION
);

CREATE TABLE IF NOT EXISTS `CustomerZatcaConfig` (
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `customerId` TEXT NOT NULL,
    `addressId` TEXT,
    `vat` TEXT,
    FOREIGN KEY (`customerId`) REFERENCES `POSCustomerEntity` (`id`)
        ON UPDATE NO ACTION ON DELETE NO ACTION
);

CREATE TABLE IF NOT EXISTS `ZatcaBuyerId` (
    `dbId` INTEGER PRIMARY KEY AUTOINCREMENT,
    `customerId` TEXT NOT NULL,
    `typeCode` TEXT NOT NULL,
    `typeName` TEXT NOT NULL,
    `value` TEXT NOT NULL,
    FOREIGN KEY (`customerId`) REFERENCES `POSCustomerEntity` (`id`)
        ON UPDATE NO ACTION ON DELETE NO ACTION
);

CREATE UNIQUE INDEX `index_POSCustomerEntity_id` ON `POSCustomerEntity` (`id`);
CREATE INDEX `index_POSCustomerPhoneEntity_customerId` ON `POSCustomerPhoneEntity` (`customerId`);
CREATE INDEX `index_POSCustomerEmailEntity_customerId` ON `POSCustomerEmailEntity` (`customerId`);
CREATE UNIQUE INDEX `index_ItemTaxEntity_itemCode_id` ON `ItemTaxEntity` (`itemCode`, `id`);
CREATE UNIQUE INDEX `index_POSItemAttributeEntity_id` ON `POSItemAttributeEntity` (`id`);
CREATE UNIQUE INDEX `index_POSItemAttributeValueEntity_id` ON `POSItemAttributeValueEntity` (`id`);
CREATE UNIQUE INDEX `index_POSTerritoryEntity_id` ON `POSTerritoryEntity` (`id`);
CREATE UNIQUE INDEX `index_POSCustomerTypeEntity_id` ON `POSCustomerTypeEntity` (`id`);
CREATE UNIQUE INDEX `index_POSCustomerGroupEntity_id` ON `POSCustomerGroupEntity` (`id`);
CREATE UNIQUE INDEX `index_POSItemGroupEntity_id` ON `POSItemGroupEntity` (`id`);
CREATE UNIQUE INDEX `index_POSCountryEntity_id` ON `POSCountryEntity` (`id`);
CREATE UNIQUE INDEX `index_POSCityEntity_id` ON `POSCityEntity` (`id`);
CREATE UNIQUE INDEX `index_POSAreaEntity_id` ON `POSAreaEntity` (`id`);
CREATE UNIQUE INDEX `index_POSItemGroupRestrictedReturnEntity_id` ON `POSItemGroupRestrictedReturnEntity` (`id`);
CREATE UNIQUE INDEX `index_POSTableOfTableEntity_id` ON `POSTableOfTableEntity` (`id`);
CREATE UNIQUE INDEX `index_POSPaymentMethodEntity_id_posProfile` ON `POSPaymentMethodEntity` (`id`, `posProfile`);
CREATE UNIQUE INDEX `index_POSContractEntity_id` ON `POSContractEntity` (`id`);
CREATE UNIQUE INDEX `index_POSContractorEntity_id` ON `POSContractorEntity` (`id`);
CREATE INDEX `index_POSItemEntity_brand_disabled` ON `POSItemEntity` (`brand`, `disabled`);
CREATE UNIQUE INDEX `index_POSItemUnitOfMeasurementEntity_itemCode_unitOfMeasurement`
    ON `POSItemUnitOfMeasurementEntity` (`itemCode`, `unitOfMeasurement`);
CREATE UNIQUE INDEX `index_POSDrugActiveIngredientEntity_id` ON `POSDrugActiveIngredientEntity` (`id`);
CREATE UNIQUE INDEX `index_POSDrugUsageEntity_id` ON `POSDrugUsageEntity` (`id`);
CREATE UNIQUE INDEX `index_POSNarcoticDrugClassificationEntity_id` ON `POSNarcoticDrugClassificationEntity` (`id`);
CREATE UNIQUE INDEX `index_SalesTaxEntity_id_posProfile` ON `SalesTaxEntity` (`id`, `posProfile`);
CREATE UNIQUE INDEX `index_POSProfileItemGroupEntity_itemGroup_posProfile`
    ON `POSProfileItemGroupEntity` (`itemGroup`, `posProfile`);
CREATE UNIQUE INDEX `index_POSProfileCustomerGroupEntity_customerGroup_posProfile`
    ON `POSProfileCustomerGroupEntity` (`customerGroup`, `posProfile`);
CREATE UNIQUE INDEX `index_AddressTypeEntity_id` ON `AddressTypeEntity` (`id`);
CREATE UNIQUE INDEX `index_UOMEntity_id` ON `UOMEntity` (`id`);
CREATE UNIQUE INDEX `index_ItemEquivalentEntity_itemCode_equivalentItemCode`
    ON `ItemEquivalentEntity` (`itemCode`, `equivalentItemCode`);
CREATE UNIQUE INDEX `index_ItemAlternativeEntity_itemCode_alternativeItemCode`
    ON `ItemAlternativeEntity` (`itemCode`, `alternativeItemCode`);

CREATE VIEW IF NOT EXISTS `POSItemView` AS
SELECT
    POSItemEntity.itemCode As id,
    POSItemEntity.itemTitle As title,
    POSItemEntity.disabled,
    POSItemEntity.quantity,
    POSItemEntity.description,
    POSItemBatchEntity.batchId AS batchNumber,
    POSItemEntity.itemGroupId,
    POSItemSerialEntity.serialNumber,
    POSItemEntity.companyPartsMovementCode,
    POSItemEntity.companyGrossProfitCode,
    POSItemEntity.companyCostMarkupPercentage,
    POSItemEntity.warehousePartsMovementCode,
    POSItemEntity.warehouseGrossProfitCode,
    POSItemEntity.warehouseCostMarkupPercentage,
    POSItemEntity.brand,
    POSItemEntity.minimumSellingRate,
    POSDrugItemActiveIngredientEntity.drugActiveIngredient,
    POSItemSerialEntity.status,
    POSItemBatchEntity.expiryDate,
    POSItemBarcodeEntity.barcode,
    POSItemEntity.isStockItem
FROM POSItemEntity
LEFT JOIN POSItemBatchEntity
    ON POSItemEntity.itemCode = POSItemBatchEntity.itemCode
LEFT JOIN POSItemSerialEntity
    ON POSItemEntity.itemCode = POSItemSerialEntity.itemCode
LEFT JOIN POSItemBarcodeEntity
    ON POSItemEntity.itemCode = POSItemBarcodeEntity.itemCode
LEFT JOIN POSDrugItemActiveIngredientEntity
    ON POSItemEntity.itemCode = POSDrugItemActiveIngredientEntity.itemCode;

CREATE VIEW IF NOT EXISTS `PaymentMethodTransactionCount` AS
SELECT
    pe.paymentMethod,
    COUNT(pe.paymentMethod) as count,
    pt.shiftId
FROM POSTransactionEntity pt
LEFT JOIN POSPaymentEntity pe ON pt.dbTransactionId = pe.dbTransactionId
WHERE pe.paidAmount > 0
GROUP BY pe.paymentMethod, pt.shiftId;

CREATE VIEW IF NOT EXISTS `PaymentMethodPaymentEntryCount` AS
SELECT
    modeOfPayment AS paymentMethod,
    COUNT(*) AS count,
    shiftId
FROM POSPaymentEntryEntity
GROUP BY modeOfPayment, shiftId;
