// The settings of one POS profile, as the master data brings them.
#pragma once

#include "core/titled_item.h"
#include "domain/customers/pos_customer.h"

#include <optional>
#include <vector>

struct SalesTax
{
    QString id;
    QString title;
    // A percent.
    double rate = 0;
    // Prices already hold this tax.
    bool isIncluded = false;

    bool operator==(const SalesTax &) const = default;
};

struct POSPaymentMethod
{
    QString id;
    QString title;
    bool allowInReturns = false;
    // What was entered for the method at a checkout; 0 in the profile's own list.
    double amount = 0;

    bool operator==(const POSPaymentMethod &) const = default;
};

struct POSProfileData
{
    QString posProfileId;
    bool allowGrandTotalDiscount = false;
    bool allowOnHoldTransactions = false;
    int maximumTransactionHoldingTimeMinutes = 0;
    int maximumOnHoldTransactions = 0;
    double maxGrandTotalDiscountPercentage = 0;
    double maxGrandTotalDiscountAmount = 0;
    double maximumItemDiscountPercentage = 0;
    bool allowSupervisorToBypassInvoiceGrandTotalDiscount = false;
    bool allowUserToAddSalesPersonOnTransaction = false;
    bool requireSalesPersonOnTransaction = false;
    bool requireApprovalForCustomersWithOverdueInvoices = false;
    // Without this, a credit sale to such a customer is refused.
    bool requireApprovalForCustomersWithNoCreditLimit = false;
    bool restrictModesOfPaymentInReturn = false;
    bool enableLocationBasedItemPicking = false;
    bool forceOnlineMode = false;
    bool allowPartialPayment = false;
    bool allowUserToEditDiscount = false;
    bool allowItemRateEditOnSales = false;
    bool allowItemRateEditOnReturnItem = false;
    std::optional<bool> allowItemRateEditOnReturnInvoice;
    std::optional<QString> deviceName;
    TitledItem currency;
    // The walk-in customer that a new sale starts with.
    std::optional<POSCustomer> defaultCustomer;
    std::vector<TitledItem> itemGroupsRestrictedInReturn;
    QString receiptPrintFormat;
    std::vector<SalesTax> taxes;
    std::vector<POSPaymentMethod> paymentMethods;
    int updateItemStockIntervalInMinutes = 0;
    double offlineMaximumCustomerCreditLimit = 0;
    std::vector<TitledItem> itemGroups;
    bool hideUnavailableItems = false;
    std::vector<TitledItem> customerGroups;
    QString defaultCountryCode;
    bool validateOnChange = false;
    QString warehouse;
    QString priceList;
    std::optional<QString> pickSlipPrintFormatMobile;
    bool enableUserLevelDiscountValidation = false;
    bool requireApprovalOnExceedingDiscountOnItem = false;
    bool requireReturnReason = false;
    std::optional<QString> quotationDodoravXml;
    std::optional<QString> deliveryNoteDodoravXml;
    std::optional<QString> paymentEntryPrintFormatMobile;
    bool isZatcaEnabled = false;
    bool enableReturnPolicy = false;
    bool disableManualPicking = false;
    // The server's text of a SalesTransactionType.
    std::optional<QString> defaultTransactionType;
    bool enableAutofillAmountInReturn = false;
    bool allowReturnsWithNoPayment = false;
    bool allowCouponUsage = false;

    bool operator==(const POSProfileData &) const = default;
};
