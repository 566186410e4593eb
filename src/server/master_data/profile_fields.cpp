/*
 * Binds the profile, with the settings, lookups and lists that MasterDataOut holds, to its wire
 * keys. The last function is the entry point; it walks the settings one by one and passes nested
 * records to the static overloads above it. Batches use the overload that master_data_pages.h
 * declares, and the cash customer relies on customer_fields.h. Apart from a country's code, a key
 * is the member's name in snake case, so a new setting needs a member and one line here.
 */
#include "server/master_data/profile_fields.h"

#include "server/customers/customer_fields.h"
#include "server/master_data/master_data_pages.h"
#include "server/wire.h"

static void wireFields(Wire &wire, LookupsOut &lookups)
{
    wire.field("customer_groups", lookups.customerGroups);
    wire.field("customer_types", lookups.customerTypes);
    wire.field("territories", lookups.territories);
    wire.field("item_groups", lookups.itemGroups);
}

static void wireFields(Wire &wire, PrintFormatsOut &formats)
{
    wire.field("desktop", formats.desktop);
    // Has no member in PrintFormatsOut. The two mobile formats that are kept have longer keys of
    // their own.
    wire.dropped<std::optional<QString>>("mobile");
    wire.field("pick_slip_print_format_mobile", formats.pickSlipPrintFormatMobile);
    wire.field("quotation_dodorav_xml", formats.quotationDodoravXml);
    wire.field("delivery_note_dodorav_xml", formats.deliveryNoteDodoravXml);
    wire.field("payment_entry_print_format_mobile", formats.paymentEntryPrintFormatMobile);
}

// Unlike an item's tax, this one has a title and tells whether it is included. Both types bind
// their rate under the same key, but their overloads are static in separate files, so a change to
// one leaves the other as it is.
static void wireFields(Wire &wire, SalesTax &tax)
{
    wire.field("id", tax.id);
    wire.field("title", tax.title);
    wire.field("rate", tax.rate);
    wire.field("is_included", tax.isIncluded);
}

static void wireFields(Wire &wire, POSPaymentMethod &method)
{
    wire.field("id", method.id);
    wire.field("title", method.title);
    // Set for each method, apart from the profile's own "restrict_modes_of_payment_in_return";
    // nothing here combines the two.
    wire.field("allow_in_returns", method.allowInReturns);
}

static void wireFields(Wire &wire, UOMEntity &unit)
{
    wire.field("id", unit.id);
    // A rule of the unit itself. The factor that converts it for a given item is in ItemUOMOut,
    // not here.
    wire.field("must_be_whole_number", unit.mustBeWholeNumber);
}

static void wireFields(Wire &wire, Country &country)
{
    wire.field("id", country.id);
    wire.field("title", country.title);
    // The one key in this file that differs from its member: "country_code" fills code. Deriving
    // the key from the member's name would miss it.
    wire.field("country_code", country.code);
}

static void wireFields(Wire &wire, ActiveIngredient &ingredient)
{
    wire.field("id", ingredient.id);
    wire.field("title", ingredient.title);
    wire.field("group", ingredient.group);
}

// Ties a serial number to its item by "item_code" and to a batch by "batch_number", whereas
// BatchOut gives its own number as "batch_no".
static void wireFields(Wire &wire, POSSerial &serial)
{
    wire.field("serial_number", serial.serialNumber);
    wire.field("item_code", serial.itemCode);
    wire.field("batch_number", serial.batchNumber);
    wire.field("status", serial.status);
}

// The only overload in this file that is not static, hence the one that other files can call. Each
// line stands by itself: no setting is checked against another or corrected here, so rules that
// involve two of them belong to the code that uses them.
void wireFields(Wire &wire, MasterDataOut &data)
{
    wire.field("allow_grand_total_discount", data.allowGrandTotalDiscount);
    wire.field("allow_on_hold_transactions", data.allowOnHoldTransactions);
    // The unit is part of the key: minutes here, and again for the stock update interval below. A
    // changed unit would need a new key on both sides.
    wire.field("maximum_transaction_holding_time_minutes", data.maximumTransactionHoldingTimeMinutes);
    wire.field("maximum_on_hold_transactions", data.maximumOnHoldTransactions);
    // The grand-total limits are spelled "max_" and the item limit "maximum_". The spelling is the
    // server's contract, so making the names uniform would break the match.
    wire.field("max_grand_total_discount_percentage", data.maxGrandTotalDiscountPercentage);
    // An amount beside the percentage above: both are kept as given, and nothing here decides
    // which one prevails.
    wire.field("max_grand_total_discount_amount", data.maxGrandTotalDiscountAmount);
    wire.field("maximum_item_discount_percentage", data.maximumItemDiscountPercentage);
    wire.field("allow_supervisor_bypass_invoice_grand_total_discount",
               data.allowSupervisorBypassInvoiceGrandTotalDiscount);
    wire.field("allow_partial_payment", data.allowPartialPayment);
    wire.field("allow_user_to_edit_discount", data.allowUserToEditDiscount);
    wire.field("allow_item_rate_edit_on_sales", data.allowItemRateEditOnSales);
    wire.field("allow_item_rate_edit_on_return_item", data.allowItemRateEditOnReturnItem);
    wire.field("allow_item_rate_edit_on_return_invoice", data.allowItemRateEditOnReturnInvoice);
    wire.field("allow_user_to_add_sales_person_on_transaction", data.allowUserToAddSalesPersonOnTransaction);
    wire.field("require_sales_person_on_transaction", data.requireSalesPersonOnTransaction);
    wire.field("enable_location_based_item_picking", data.enableLocationBasedItemPicking);
    wire.field("require_approval_for_customers_with_overdue_invoices",
               data.requireApprovalForCustomersWithOverdueInvoices);
    wire.field("enable_user_level_discount_validation", data.enableUserLevelDiscountValidation);
    wire.field("require_approval_on_exceeding_discount_on_item", data.requireApprovalOnExceedingDiscountOnItem);
    wire.field("require_approval_for_customers_with_no_credit_limit",
               data.requireApprovalForCustomersWithNoCreditLimit);
    wire.field("restrict_modes_of_payment_in_return", data.restrictModesOfPaymentInReturn);
    wire.field("force_online_mode", data.forceOnlineMode);
    wire.field("device_name", data.deviceName);
    wire.field("currency", data.currency);
    wire.field("payment_methods", data.paymentMethods);
    wire.field("lookups", data.lookups);
    wire.field("print_formats", data.printFormats);
    // A whole customer record, not an id, which is why this file includes the customer fields.
    wire.field("cash_customer", data.cashCustomer);
    wire.field("item_groups_restricted_in_return", data.itemGroupsRestrictedInReturn);
    wire.field("update_item_stock_interval_in_minutes", data.updateItemStockIntervalInMinutes);
    wire.field("offline_credit_limit", data.offlineCreditLimit);
    wire.field("default_country_code", data.defaultCountryCode);
    wire.field("taxes", data.taxes);
    wire.field("hide_unavailable_items", data.hideUnavailableItems);
    // Bound by the overload that also serves an item's batches, so both lists share their keys and
    // their way of reading dates.
    wire.field("batches", data.batches);
    wire.field("serials", data.serials);
    wire.field("warehouse", data.warehouse);
    wire.field("validate_on_change", data.validateOnChange);
    // The only list in the profile that goes through defaulted(), so it can stay at the struct's
    // default where its neighbours are plain fields.
    wire.defaulted("active_ingredients", data.activeIngredients);
    wire.field("countries", data.countries);
    // Bound by the UOMEntity overload above; an item's "uoms" has the same key but other contents.
    wire.field("uoms", data.uoms);
    wire.field("price_list", data.priceList);
    wire.field("sales_persons", data.salesPersons);
    wire.field("require_return_reason", data.requireReturnReason);
    wire.field("is_zatca_enabled", data.isZatcaEnabled);
    wire.field("enable_return_policy", data.enableReturnPolicy);
    wire.field("disable_manual_picking", data.disableManualPicking);
    wire.field("default_transaction_type", data.defaultTransactionType);
    wire.field("enable_autofill_amount_in_return", data.enableAutofillAmountInReturn);
    wire.field("allow_returns_with_no_payment", data.allowReturnsWithNoPayment);
    wire.field("allow_coupon_usage", data.allowCouponUsage);
}
