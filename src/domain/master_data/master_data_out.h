// A POS profile's settings and lookups as the server sends them.
#pragma once

#include "domain/master_data/customer_out.h"
#include "domain/master_data/item_out.h"
#include "domain/profile/lookups.h"
#include "domain/profile/pos_profile_data.h"

// The choices for customers and items that need no more than an id and a title. Richer lookups,
// such as countries and units, stand directly in MasterDataOut.
struct LookupsOut
{
    std::vector<TitledItem> customerGroups;
    std::vector<TitledItem> customerTypes;
    std::vector<TitledItem> territories;
    std::vector<TitledItem> itemGroups;
};

// The templates for printed documents. Each is optional, so a reader has to check for it before
// decoding or printing.
struct PrintFormatsOut
{
    // The receipt. It and the pick slip are Base64 of UTF-8 text.
    std::optional<QString> desktop;
    std::optional<QString> pickSlipPrintFormatMobile;
    std::optional<QString> quotationDodoravXml;
    std::optional<QString> deliveryNoteDodoravXml;
    std::optional<QString> paymentEntryPrintFormatMobile;
};

// Taxes, payment methods, serials, ingredients, countries and units arrive as just what the domain records hold.
struct MasterDataOut
{
    bool allowGrandTotalDiscount = false;
    bool allowOnHoldTransactions = false;
    int maximumTransactionHoldingTimeMinutes = 0;
    int maximumOnHoldTransactions = 0;
    // The discount on the whole sale has two caps, this one as a percentage and the next as an
    // amount.
    double maxGrandTotalDiscountPercentage = 0;
    double maxGrandTotalDiscountAmount = 0;
    // Concerns a single item, unlike the two caps above.
    double maximumItemDiscountPercentage = 0;
    bool allowSupervisorBypassInvoiceGrandTotalDiscount = false;
    bool allowPartialPayment = false;
    bool allowUserToEditDiscount = false;
    bool allowItemRateEditOnSales = false;
    bool allowItemRateEditOnReturnItem = false;
    // A plain flag here, while POSProfileData holds it as an optional.
    bool allowItemRateEditOnReturnInvoice = false;
    // Allowing a sales person and requiring one are separate flags, so one can be set without the
    // other.
    bool allowUserToAddSalesPersonOnTransaction = false;
    bool requireSalesPersonOnTransaction = false;
    bool enableLocationBasedItemPicking = false;
    bool requireApprovalForCustomersWithOverdueInvoices = false;
    bool enableUserLevelDiscountValidation = false;
    bool requireApprovalOnExceedingDiscountOnItem = false;
    bool requireApprovalForCustomersWithNoCreditLimit = false;
    bool restrictModesOfPaymentInReturn = false;
    bool forceOnlineMode = false;
    std::optional<QString> deviceName;
    TitledItem currency;
    std::vector<POSPaymentMethod> paymentMethods;
    // These are nested here, while POSProfileData keeps its item groups and customer groups as
    // fields of its own.
    LookupsOut lookups;
    PrintFormatsOut printFormats;
    std::optional<CustomerOut> cashCustomer;
    std::vector<TitledItem> itemGroupsRestrictedInReturn;
    int updateItemStockIntervalInMinutes = 0;
    double offlineCreditLimit = 0;
    QString defaultCountryCode;
    // Each tax tells whether prices already hold it, so a rate alone is not enough to work out a
    // total.
    std::vector<SalesTax> taxes;
    bool hideUnavailableItems = false;
    // A batch does not name its item here.
    std::vector<BatchOut> batches;
    std::vector<POSSerial> serials;
    // The warehouse whose stock POSItem::quantity gives.
    QString warehouse;
    bool validateOnChange = false;
    // These carry a group besides id and title, which is why they are not a TitledItem.
    std::vector<ActiveIngredient> activeIngredients;
    std::vector<Country> countries;
    // Each unit tells whether its quantities must be whole numbers.
    std::vector<UOMEntity> uoms;
    // The list that an item's priceListRate is taken from.
    QString priceList;
    std::vector<TitledItem> salesPersons;
    bool requireReturnReason = false;
    bool isZatcaEnabled = false;
    bool enableReturnPolicy = false;
    bool disableManualPicking = false;
    std::optional<QString> defaultTransactionType;
    bool enableAutofillAmountInReturn = false;
    bool allowReturnsWithNoPayment = false;
    bool allowCouponUsage = false;
};
