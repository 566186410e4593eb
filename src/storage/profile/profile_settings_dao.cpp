/*
 * Maps the plain settings of a profile to one row, keyed by posProfileId, and reads and writes
 * that row whole. Taxes, payment methods, groups and the default customer's record are not among
 * the columns: whoever loads a profile fills them in from their own tables, finding the customer
 * by the defaultCustomerId kept here.
 */
#include "storage/profile/profile_settings_dao.h"

#include "storage/table.h"

namespace {

// A setting is stored only if it has a column in this list; a field left out is dropped on saving
// and comes back with its default. The currency has a getter and a setter of its own: its title
// alone is written, and fills both parts when read, so a stored "USD" becomes {"USD", "USD"}.
const Table<POSProfileSettingsEntity>
    settings("POSProfileSettingsEntity",
             {COLUMN(posProfileId),
              COLUMN(allowGrandTotalDiscount),
              COLUMN(maxGrandTotalDiscountPercentage),
              COLUMN(maxGrandTotalDiscountAmount),
              COLUMN(maximumItemDiscountPercentage),
              COLUMN(allowOnHoldTransactions),
              COLUMN(maximumTransactionHoldingTimeMinutes),
              COLUMN(maximumOnHoldTransactions),
              COLUMN(forceOnlineMode),
              COLUMN(allowPartialPayment),
              COLUMN(allowItemRateEditOnSales),
              COLUMN(allowItemRateEditOnReturnItem),
              COLUMN(allowItemRateEditOnReturnInvoice),
              COLUMN(allowUserToAddSalesPersonOnTransaction),
              COLUMN(requireApprovalForCustomersWithOverdueInvoices),
              COLUMN(requireSalesPersonOnTransaction),
              COLUMN(enableUserLevelDiscountValidation),
              COLUMN(requireApprovalOnExceedingDiscountOnItem),
              COLUMN(deviceName),
              {"currency", [](const POSProfileData &data) { return data.currency.title; },
               [](POSProfileData &data, const QString &title) { data.currency = {title, title}; }},
              COLUMN(defaultCustomerId),
              COLUMN(receiptPrintFormat),
              COLUMN(allowSupervisorToBypassInvoiceGrandTotalDiscount),
              COLUMN(offlineMaximumCustomerCreditLimit),
              COLUMN(updateItemStockIntervalInMinutes),
              COLUMN(hideUnavailableItems),
              COLUMN(defaultCountryCode),
              COLUMN(validateOnChange),
              COLUMN(warehouse),
              COLUMN(priceList),
              COLUMN(enableLocationBasedItemPicking),
              COLUMN(pickSlipPrintFormatMobile),
              COLUMN(requireReturnReason),
              COLUMN(quotationDodoravXml),
              COLUMN(deliveryNoteDodoravXml),
              COLUMN(paymentEntryPrintFormatMobile),
              COLUMN(isZatcaEnabled),
              COLUMN(enableReturnPolicy),
              COLUMN(allowUserToEditDiscount),
              COLUMN(disableManualPicking),
              COLUMN(requireApprovalForCustomersWithNoCreditLimit),
              COLUMN(restrictModesOfPaymentInReturn),
              COLUMN(defaultTransactionType),
              COLUMN(enableAutofillAmountInReturn),
              COLUMN(allowReturnsWithNoPayment),
              COLUMN(allowCouponUsage)},
             {.columns = {"posProfileId"}, .isIndexed = false});

} // namespace

// Empty when the profile has no row. In a record that is found, the lists and defaultCustomer are
// not filled in yet.
std::optional<POSProfileSettingsEntity> POSProfileSettingsDAO::getById(Connection &db, const QString &posProfileId)
{
    return settings.selectOne(db, "WHERE posProfileId = ?1", posProfileId);
}

// The row is made of a copy of the data and the id of its default customer: a customer with the id
// "C1" stores "C1", and none leaves the column without an id, even if an earlier save had put one
// there. The customer's own record is not written here, so the caller has to save it.
void POSProfileSettingsDAO::saveProfileData(Connection &db, const POSProfileData &data)
{
    settings.save(db, {data, data.defaultCustomer.transform([](const POSCustomer &customer) { return customer.id; })});
}
