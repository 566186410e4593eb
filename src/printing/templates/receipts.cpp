#include "printing/templates/receipts.h"

#include "core/dates.h"
#include "core/localizations.h"
#include "core/money.h"
#include "domain/cart/pos_cart.h"
#include "domain/customers/pos_customer.h"
#include "domain/transactions/pos_transaction.h"
#include "printing/templates/payloads.h"
#include "printing/templates/receipt_page.h"

namespace {

Json orNull(const std::optional<QString> &text)
{
    return text ? Json(*text) : Json();
}

// Nothing stays nothing on a return: "0.00", not "-0.00".
QString amount(double value)
{
    return asFixed(Money(value).amount() == 0 ? 0 : value);
}

Json paymentValues(const POSPayment &payment, double sign)
{
    return {{"payment_method", payment.paymentMethod.id},
            {"paid_amount", amount(payment.paidAmount * sign)},
            {"has_amount", payment.paidAmount > 0}};
}

Json itemValues(const CartLine &line, double sign)
{
    return {{"id", line.id},
            {"title", line.title},
            {"qty", line.enteredQuantity * sign},
            {"unit_untaxed_price", amount(line.unitNet() * sign)},
            {"unit_price", amount(line.enteredRate * sign)},
            {"unit_discount_value", amount(line.enteredDiscountValue * sign)},
            {"unit_tax_percent", amount(line.taxPercent() * sign)},
            {"unit_total_price", amount(line.lineTotal() * sign)},
            {"line_untaxed_price", amount(line.lineNet() * sign)},
            {"line_tax_value", amount(line.lineTaxValue() * sign)},
            {"line_total", amount(line.lineTotal() * sign)},
            {"line_taxed_total", amount(line.lineTaxedTotal() * sign)},
            {"line_discount_value", amount(line.lineDiscountValue() * sign)},
            {"line_grand_total", amount(line.lineTaxedTotal() * sign)}};
}

Json receiptValues(const TransactionReceipt &receipt, const QString &userFullName)
{
    const auto &[cart, customer, sale, isDuplicate, isOffline] = receipt;
    const double sign = sale.isReturn() ? -1 : 1;

    Json payments = Json::array();
    for (const POSPayment &payment : sale.payments)
        payments += paymentValues(payment, sign);
    Json items = Json::array();
    for (const CartLinePtr &line : cart.lines())
        items += itemValues(*line, sign);
    const auto hasAmount = [](const POSPayment &payment) { return payment.paidAmount > 0; };

    return {{"pos_transaction_id", orNull(sale.transactionId)},
            {"server_transaction_id", orNull(sale.serverId)},
            {"transaction_type",
             QString(toString(sale.transactionType) + " - " + valueOfLang(titleKeyOf(sale.transactionType)))},
            {"has_return_invoice", sale.returnedInvoiceId.has_value()},
            {"returned_invoice_id", orNull(sale.returnedInvoiceId)},
            {"user_id", sale.userId},
            {"user_full_name", userFullName},
            {"device_id", sale.deviceId},
            {"net_total", amount(cart.netTotal() * sign)},
            {"total_discount_value", amount(sale.grandTotalDiscountValue * sign)},
            {"total_tax", amount(cart.totalTaxes() * sign)},
            {"taxed_total", amount(cart.total() * sign)},
            {"grand_total", amount(cart.grandTotal() * sign)},
            {"timestamp_utc", DateTimeHelper::toUtcTimeStamp(sale.timestamp)},
            {"timestamp_local", sale.timestamp.toString(Qt::ISODateWithMs)},
            {"time", DateTimeHelper::formatDate(sale.timestamp, "EEE, d MMM yyyy '@' h:mm a", false)},
            {"customer_name", customer.title},
            {"sales_person", sale.salesPerson ? Json::array({sale.salesPerson->title}) : Json::array()},
            {"due_date", orNull(sale.dueDate)},
            {"customer_phone", orNull(customer.phone)},
            {"change_amount", amount(sale.changeAmount)},
            {"balance_before", amount(sale.balanceBefore)},
            {"balance_after", amount(sale.balanceAfter)},
            {"has_payment", std::ranges::any_of(sale.payments, hasAmount)},
            {"payments", payments},
            {"items", items},
            {"is_offline", isOffline},
            {"is_duplicate", isDuplicate}};
}

Json pickSlipValues(const PickSlip &slip, const QDateTime &now)
{
    Json items = Json::array();
    for (const CartLinePtr &line : slip.cart.lines()) {
        items += Json{{"item_code", line->id},
                      {"item_name", line->title},
                      {"location", line->pickingLocation ? Json(line->pickingLocation->title) : Json()},
                      {"qty", line->enteredQuantity}};
    }
    return {{"sales_order_id", slip.salesOrderId},
            {"customer_name", slip.customerName},
            {"pos_profile_name", slip.posProfileName},
            {"transaction_date", now.toString(Qt::ISODateWithMs)},
            {"net_total", slip.netTotal},
            {"total_taxes_and_charges", slip.cart.totalTaxes()},
            {"grand_total", slip.grandTotal},
            {"items", items}};
}

} // namespace

FilledTemplate receiptTemplate(const QString &printFormat, const TransactionReceipt &receipt,
                               const QString &userFullName)
{
    const POSTransaction &sale = receipt.transaction;
    return {.printFormat = printFormat,
            .title = sale.serverId.value_or(sale.transactionId.value_or(valueOf("invoice"))),
            .values = receiptValues(receipt, userFullName),
            .functions = {{"json", buildJSON}, {"tlv", buildTLV}}};
}

FilledTemplate pickSlipTemplate(const QString &printFormat, const PickSlip &slip, const QDateTime &now)
{
    return {.printFormat = printFormat, .title = slip.salesOrderId, .values = pickSlipValues(slip, now)};
}

Result<QString> renderPage(const FilledTemplate &filled)
{
    if (filled.printFormat.trimmed().isEmpty())
        return std::unexpected(valueOf("print_template_missing"));
    const Result<QString> text = renderTemplate(filled.printFormat, filled.values, filled.functions);
    return text && inferPrintFormatType(*text) == PrintFormatType::Html ? getFullHtml(filled.title, *text) : text;
}
