#include "sandbox/sample/pharmacy.h"
#include "sandbox/sample/qr_code_script.h"

namespace sandbox::sample {
namespace {

constexpr char letterhead[] = R"(<style>
  .slip { font: 13px/1.5 Montserrat, Almarai, sans-serif; color: #212529; }
  .slip header { display: flex; justify-content: space-between; padding-bottom: 10px; border-bottom: 3px solid #1c6b54; }
  .slip h1 { margin: 0; font-size: 24px; font-weight: 700; color: #1c6b54; }
  .slip h2 { margin: 18px 0 10px; font-size: 17px; font-weight: 700; text-align: center; }
  .slip table { width: 100%; margin-bottom: 14px; border-collapse: collapse; font: inherit; }
  .slip th, .slip td { padding: 4px 8px; text-align: start; }
  .slip .lines th { background: #1c6b54; color: #fff; }
  .slip .lines td { border-bottom: 1px solid #dee2e6; }
  .slip .totals { width: 58%; margin-inline-start: auto; }
  .slip .grand td { border-top: 2px solid #1c6b54; font-size: 16px; font-weight: 700; }
  .slip .number { text-align: end; white-space: nowrap; }
  .slip .quiet { color: #6c757d; }
  .slip .stamp { margin: 0 4px; padding: 2px 10px; border: 1px solid; border-radius: 12px; color: #c0392b; }
  .slip .qr { display: block; width: 42mm; height: 42mm; margin: auto; }
</style>
<div class="slip" dir="ltr">
<header>
  <div><h1>%1</h1><span class="quiet">Olaya Street, Riyadh<br>VAT %3</span></div>
  <div dir="rtl"><h1>%2</h1><span class="quiet">شارع العليا، الرياض<br>الرقم الضريبي %3</span></div>
</header>
)";

constexpr char receipt[] = R"(<h2>Simplified tax invoice · فاتورة ضريبية مبسطة</h2>
<p class="text-center">{{transaction_type}}
  {{#is_offline}}<span class="stamp">Offline · دون اتصال</span>{{/is_offline}}
  {{#is_duplicate}}<span class="stamp">Copy · نسخة</span>{{/is_duplicate}}</p>
<table>
  <tr><td class="quiet">Receipt · الإيصال</td><td>{{pos_transaction_id}}</td></tr>
  {{#server_transaction_id}}<tr><td class="quiet">Invoice · الفاتورة</td><td>{{.}}</td></tr>{{/server_transaction_id}}
  {{#has_return_invoice}}
  <tr><td class="quiet">Return of · مرتجع من</td><td>{{returned_invoice_id}}</td></tr>
  {{/has_return_invoice}}
  <tr><td class="quiet">Date · التاريخ</td><td>{{time}}</td></tr>
  <tr><td class="quiet">Customer · العميل</td><td><bdi>{{customer_name}}</bdi> <bdi>{{customer_phone}}</bdi></td></tr>
  <tr><td class="quiet">Cashier · أمين الصندوق</td><td>{{user_full_name}}</td></tr>
  {{#sales_person}}<tr><td class="quiet">Sales person · البائع</td><td>{{.}}</td></tr>{{/sales_person}}
</table>
<table class="lines">
  <tr><th>Item<br>الصنف</th><th class="number">Qty<br>الكمية</th><th class="number">Price<br>السعر</th>
    <th class="number">Saved<br>التوفير</th><th class="number">VAT<br>الضريبة</th>
    <th class="number">Total<br>الإجمالي</th></tr>
  {{#items}}
  <tr><td><bdi>{{title}}</bdi><br><small class="quiet">{{id}}</small></td><td class="number">{{qty}}</td>
    <td class="number">{{unit_price}}</td><td class="number">{{line_discount_value}}</td>
    <td class="number">{{line_tax_value}}</td><td class="number">{{line_grand_total}}</td></tr>
  {{/items}}
</table>
<table class="totals">
  <tr><td>Net · الصافي</td><td class="number">{{net_total}}</td></tr>
  <tr><td>VAT · الضريبة</td><td class="number">{{total_tax}}</td></tr>
  <tr><td>Discount · الخصم</td><td class="number">{{total_discount_value}}</td></tr>
  <tr class="grand"><td>Total · الإجمالي</td><td class="number">{{grand_total}} SAR</td></tr>
  {{#payments}}{{#has_amount}}
  <tr><td>{{payment_method}}</td><td class="number">{{paid_amount}}</td></tr>
  {{/has_amount}}{{/payments}}
</table>
<p class="text-center">Get well soon · نتمنى لكم دوام الصحة</p>
<svg class="qr" data-qr="{{#tlv}}
  {{#tag}}1{{/tag}}{{#value}}%2{{/value}}
  {{#tag}}2{{/tag}}{{#value}}%3{{/value}}
  {{#tag}}3{{/tag}}{{#value}}timestamp_utc{{/value}}
  {{#tag}}4{{/tag}}{{#value}}grand_total{{/value}}
  {{#tag}}5{{/tag}}{{#value}}total_tax{{/value}}
{{/tlv}}"></svg>
)";

constexpr char pickSlip[] = R"(<h2>Pick slip · قسيمة التحضير</h2>
<table>
  <tr><td class="quiet">Order · الطلب</td><td>{{sales_order_id}}</td></tr>
  <tr><td class="quiet">Customer · العميل</td><td>{{customer_name}}</td></tr>
  <tr><td class="quiet">Counter · نقطة البيع</td><td>{{pos_profile_name}}</td></tr>
  <tr><td class="quiet">Date · التاريخ</td><td>{{transaction_date}}</td></tr>
</table>
<table class="lines">
  <tr><th>Item · الصنف</th><th>Location · الموقع</th><th class="number">Qty · الكمية</th></tr>
  {{#items}}
  <tr><td><bdi>{{item_name}}</bdi><br><small class="quiet">{{item_code}}</small></td><td>{{location}}</td>
    <td class="number">{{qty}}</td></tr>
  {{/items}}
</table>
<table class="totals"><tr class="grand"><td>Total · الإجمالي</td><td class="number">{{grand_total}} SAR</td></tr></table>
)";

constexpr char paymentEntry[] = R"(<h2>Payment voucher · سند دفع</h2>
<table>
  <tr><td class="quiet">Voucher · السند</td><td>{{payment_entry_id}}</td></tr>
  <tr><td class="quiet">Date · التاريخ</td><td>{{date}}</td></tr>
  <tr><td class="quiet">Customer · العميل</td><td>{{customer_name}}</td></tr>
  <tr><td class="quiet">Method · طريقة الدفع</td><td>{{mode_of_payment}}</td></tr>
</table>
<table class="totals"><tr class="grand"><td>{{mode}}</td><td class="number">{{amount}} SAR</td></tr></table>
)";

std::string itemList(const std::string &title)
{
    return "<document><title>" + title
           + "</title><customer>{{customer_name}}</customer>"
             R"({{#items}}<item code="{{id}}" qty="{{qty}}" total="{{line_total}}">{{title}}</item>{{/items}})"
             "<total>{{grand_total}}</total></document>";
}

} // namespace

PrintFormats printFormats(const Shop &shop)
{
    const auto page = [&](const char *body) {
        return (QString(letterhead) + body + "</div>\n")
            .arg(QString::fromStdString(shop.company.english), QString::fromStdString(shop.company.arabic),
                 QString::fromStdString(shop.vatNumber))
            .toStdString();
    };
    return {.receipt = page(receipt) + qrCodeScript,
            .pickSlip = page(pickSlip),
            .quotation = itemList("Quotation"),
            .deliveryNote = itemList("Delivery note"),
            .paymentEntry = page(paymentEntry)};
}

} // namespace sandbox::sample
