/*
 * Builds the stored settings of a POS profile from the server's answer in one expression, without
 * keeping state or touching the database. Most values are copied across. The cash customer is
 * converted to its domain model, and the receipt and pick-slip templates go through
 * decodeTemplate, whose exception leaves the caller without a result.
 */
#include "services/master_data/profile_conversion.h"

#include <QStringDecoder>

#include <stdexcept>

namespace {

// Turns Base64 into bytes and those into text: "SGk=" becomes the bytes 0x48 0x69 and then "Hi".
// Either stage can fail, and both failures end in the same exception.
QString decodeTemplate(const QString &base64)
{
    // Without the abort option Qt skips characters outside the Base64 alphabet and decodes the
    // rest, so a damaged template would pass as a different text. A character that Latin-1 lacks
    // becomes a question mark here, which is outside the alphabet too.
    const auto bytes = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Stateless makes a multi-byte character that is cut off at the end count as an error. A
    // decoder with state would hold it back and wait for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The explicit QString matters: decode() gives a lazy object that does its work on conversion.
    // With `auto`, hasError() below would be asked before anything had been decoded.
    const QString text = utf8.decode(bytes.decoded);
    if (!bytes || utf8.hasError())
        throw std::runtime_error("A print format is not Base64 of UTF-8 text");
    return text;
}

} // namespace

// A format that is absent and one that is malformed are treated differently. Without a desktop
// format, the profile "Main" gets the receipt text "No print format configured in POS Profile
// Main"; a desktop format that cannot be decoded throws instead.
POSProfileData toProfileData(const QString &posProfileId, const MasterDataOut &data)
{
    const PrintFormatsOut &formats = data.printFormats;
    // Designated initializers have to follow the order in which POSProfileData declares its
    // members, so a new setting must be put in its declared place. Some names differ between the
    // two sides, such as offlineCreditLimit, and the item and customer groups come from the nested
    // lookups. The two Dodorav formats and the payment-entry format are copied as they arrived, so
    // no decoding error can come from them.
    return {
        .posProfileId = posProfileId,
        .allowGrandTotalDiscount = data.allowGrandTotalDiscount,
        .allowOnHoldTransactions = data.allowOnHoldTransactions,
        .maximumTransactionHoldingTimeMinutes = data.maximumTransactionHoldingTimeMinutes,
        .maximumOnHoldTransactions = data.maximumOnHoldTransactions,
        .maxGrandTotalDiscountPercentage = data.maxGrandTotalDiscountPercentage,
        .maxGrandTotalDiscountAmount = data.maxGrandTotalDiscountAmount,
        .maximumItemDiscountPercentage = data.maximumItemDiscountPercentage,
        .allowSupervisorToBypassInvoiceGrandTotalDiscount = data.allowSupervisorBypassInvoiceGrandTotalDiscount,
        .allowUserToAddSalesPersonOnTransaction = data.allowUserToAddSalesPersonOnTransaction,
        .requireSalesPersonOnTransaction = data.requireSalesPersonOnTransaction,
        .requireApprovalForCustomersWithOverdueInvoices = data.requireApprovalForCustomersWithOverdueInvoices,
        .requireApprovalForCustomersWithNoCreditLimit = data.requireApprovalForCustomersWithNoCreditLimit,
        .restrictModesOfPaymentInReturn = data.restrictModesOfPaymentInReturn,
        .enableLocationBasedItemPicking = data.enableLocationBasedItemPicking,
        .forceOnlineMode = data.forceOnlineMode,
        .allowPartialPayment = data.allowPartialPayment,
        .allowUserToEditDiscount = data.allowUserToEditDiscount,
        .allowItemRateEditOnSales = data.allowItemRateEditOnSales,
        .allowItemRateEditOnReturnItem = data.allowItemRateEditOnReturnItem,
        .allowItemRateEditOnReturnInvoice = data.allowItemRateEditOnReturnInvoice,
        .deviceName = data.deviceName,
        .currency = data.currency,
        .defaultCustomer = data.cashCustomer.transform(&CustomerOut::toDomainModel),
        .itemGroupsRestrictedInReturn = data.itemGroupsRestrictedInReturn,
        .receiptPrintFormat = formats.desktop.transform(decodeTemplate)
                                  .value_or("No print format configured in POS Profile " + posProfileId),
        .taxes = data.taxes,
        .paymentMethods = data.paymentMethods,
        .updateItemStockIntervalInMinutes = data.updateItemStockIntervalInMinutes,
        .offlineMaximumCustomerCreditLimit = data.offlineCreditLimit,
        .itemGroups = data.lookups.itemGroups,
        .hideUnavailableItems = data.hideUnavailableItems,
        .customerGroups = data.lookups.customerGroups,
        .defaultCountryCode = data.defaultCountryCode,
        .validateOnChange = data.validateOnChange,
        .warehouse = data.warehouse,
        .priceList = data.priceList,
        .pickSlipPrintFormatMobile =
            formats.pickSlipPrintFormatMobile.transform(decodeTemplate)
                .value_or("No print format configured for picking slip in POS Profile " + posProfileId),
        .enableUserLevelDiscountValidation = data.enableUserLevelDiscountValidation,
        .requireApprovalOnExceedingDiscountOnItem = data.requireApprovalOnExceedingDiscountOnItem,
        .requireReturnReason = data.requireReturnReason,
        .quotationDodoravXml = formats.quotationDodoravXml,
        .deliveryNoteDodoravXml = formats.deliveryNoteDodoravXml,
        .paymentEntryPrintFormatMobile = formats.paymentEntryPrintFormatMobile,
        .isZatcaEnabled = data.isZatcaEnabled,
        .enableReturnPolicy = data.enableReturnPolicy,
        .disableManualPicking = data.disableManualPicking,
        .defaultTransactionType = data.defaultTransactionType,
        .enableAutofillAmountInReturn = data.enableAutofillAmountInReturn,
        .allowReturnsWithNoPayment = data.allowReturnsWithNoPayment,
        .allowCouponUsage = data.allowCouponUsage,
    };
}
