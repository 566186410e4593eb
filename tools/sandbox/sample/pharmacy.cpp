#include "sandbox/sample/pharmacy.h"

namespace sandbox {
namespace {

constexpr char standardSettings[] = R"({
    "allow_grand_total_discount": true,
    "allow_on_hold_transactions": true,
    "maximum_transaction_holding_time_minutes": 120,
    "maximum_on_hold_transactions": 5,
    "max_grand_total_discount_percentage": 15.0,
    "max_grand_total_discount_amount": 200.0,
    "maximum_item_discount_percentage": 30.0,
    "allow_supervisor_bypass_invoice_grand_total_discount": true,
    "allow_partial_payment": true,
    "allow_user_to_edit_discount": true,
    "allow_item_rate_edit_on_sales": true,
    "allow_item_rate_edit_on_return_item": true,
    "allow_item_rate_edit_on_return_invoice": false,
    "allow_user_to_add_sales_person_on_transaction": true,
    "require_sales_person_on_transaction": false,
    "enable_location_based_item_picking": false,
    "require_approval_for_customers_with_overdue_invoices": true,
    "enable_user_level_discount_validation": false,
    "require_approval_on_exceeding_discount_on_item": false,
    "require_approval_for_customers_with_no_credit_limit": true,
    "restrict_modes_of_payment_in_return": false,
    "force_online_mode": false,
    "device_name": "Till 1",
    "update_item_stock_interval_in_minutes": 15,
    "offline_credit_limit": 500.0,
    "default_country_code": "sa",
    "hide_unavailable_items": false,
    "validate_on_change": false,
    "require_return_reason": false,
    "is_zatca_enabled": true,
    "enable_return_policy": false,
    "disable_manual_picking": false,
    "default_transaction_type": "Cash",
    "enable_autofill_amount_in_return": true,
    "allow_returns_with_no_payment": true,
    "allow_coupon_usage": true
})";

std::vector<Profile> profiles()
{
    const Json alone = Json::parse(standardSettings);
    Json shared = alone;
    shared["enable_location_based_item_picking"] = true;
    shared["require_approval_on_exceeding_discount_on_item"] = true;
    return {
        {.id = sample::mainCounter, .title = {"Main Counter", "الكاونتر الرئيسي"}, .settings = alone},
        {sample::salesDesk, {"Sales Desk", "مكتب المبيعات"}, true, false, true, shared},
        {sample::cashDesk, {"Cash Desk", "الصندوق"}, true, true, false, shared},
        {sample::dispensary, {"Dispensary", "صرف الأدوية"}, true, true, true, shared},
    };
}

std::vector<Offer> offers()
{
    return {
        {.id = "OFFER-VITC",
         .title = {"20% off vitamin C", "خصم 20% على فيتامين سي"},
         .description = {"When you buy two or more", "عند شراء عبوتين أو أكثر"},
         .item = sample::vitaminC,
         .minimumQuantity = 2,
         .percent = 20},
        {.id = "OFFER-PASTE",
         .title = {"Toothpaste: 3 for 2", "معجون الأسنان: 3 بسعر 2"},
         .description = {"Every third tube is free", "كل عبوة ثالثة مجاناً"},
         .kind = Offer::Kind::FreeQuantity,
         .item = sample::toothpaste,
         .minimumQuantity = 3},
        {.id = "OFFER-SUN",
         .title = {"Free lip balm", "مرطب شفاه مجاني"},
         .description = {"With any sunscreen SPF 50", "مع واقي الشمس SPF 50"},
         .kind = Offer::Kind::Gift,
         .item = sample::sunscreen,
         .minimumQuantity = 1,
         .gift = sample::lipBalm},
        {.id = "OFFER-BASKET",
         .title = {"5% off large baskets", "خصم 5% على المشتريات الكبيرة"},
         .description = {"On purchases of 500 SAR or more", "على المشتريات بقيمة 500 ريال فأكثر"},
         .kind = Offer::Kind::InvoiceDiscount,
         .minimumAmount = 500,
         .percent = 5},
        {.id = "OFFER-WELCOME",
         .title = {"Welcome coupon", "قسيمة الترحيب"},
         .description = {"10% off everything", "خصم 10% على كل المشتريات"},
         .kind = Offer::Kind::InvoiceDiscount,
         .percent = 10,
         .coupon = sample::coupon},
        {.id = "OFFER-SUMMER",
         .title = {"Summer coupon", "قسيمة الصيف"},
         .description = {"20% off everything", "خصم 20% على كل المشتريات"},
         .kind = Offer::Kind::InvoiceDiscount,
         .percent = 20,
         .coupon = sample::expiredCoupon,
         .hasExpired = true},
    };
}

void addLookups(Shop &shop)
{
    shop.salesPersons = {{"SP-001", {"Huda Mansour", "هدى منصور"}},
                         {"SP-002", {"Tariq Aziz", "طارق عزيز"}},
                         {"SP-003", {"Reem Al-Harbi", "ريم الحربي"}}};
    shop.lossReasons = {{"Out of Stock", {"Out of stock", "نفاد المخزون"}},
                        {"Price", {"Price too high", "السعر مرتفع"}},
                        {"Not Carried", {"Brand not carried", "العلامة التجارية غير متوفرة"}},
                        {"No Prescription", {"No prescription", "لا توجد وصفة طبية"}}};
    shop.projects = {{"PROJ-001", {"Home delivery", "التوصيل المنزلي"}},
                     {"PROJ-002", {"School health programme", "برنامج الصحة المدرسية"}}};
    shop.costCenters = {{"Retail", {"Retail", "التجزئة"}}, {"Contracts", {"Contracts", "العقود"}}};
    shop.countries = {{"Saudi Arabia", {"Saudi Arabia", "السعودية"}, "sa"},
                      {"Bahrain", {"Bahrain", "البحرين"}, "bh"},
                      {"Egypt", {"Egypt", "مصر"}, "eg"},
                      {"Jordan", {"Jordan", "الأردن"}, "jo"},
                      {"Kuwait", {"Kuwait", "الكويت"}, "kw"},
                      {"United Arab Emirates", {"United Arab Emirates", "الإمارات"}, "ae"}};
}

} // namespace

Shop samplePharmacy()
{
    Shop shop{
        .company = {"Al Waha Pharmacy", "صيدلية الواحة"},
        .vatNumber = "310122393500003",
        .currency = {"SAR", {"SAR", "SAR"}},
        .priceList = "Standard Selling",
        .warehouse = "Olaya Branch",
        .otherWarehouses = {"Central Warehouse", "Malaz Branch", "Jeddah Branch"},
        .users = sampleUsers(),
        .profiles = profiles(),
        .paymentMethods = {{.id = "Cash", .title = {"Cash", "نقدي"}, .type = "Cash", .openingAmount = 500},
                           {.id = "Card", .title = {"Card", "بطاقة"}},
                           {.id = "Bank Transfer",
                            .title = {"Bank Transfer", "تحويل بنكي"},
                            .isAllowedInReturns = false,
                            .needsReference = true}},
        .taxes = {{.id = "VAT", .title = {"VAT 15%", "ضريبة القيمة المضافة 15%"}, .rate = 15}},
        .offers = offers(),
    };
    shop.printFormats = sample::printFormats(shop);
    addLookups(shop);
    sample::addItems(shop);
    sample::addCustomers(shop);
    sample::addHistory(shop);
    return shop;
}

} // namespace sandbox
