/*
 * Builds one large document with the settings and lists of the shop: taxes, units, lookups, print
 * formats, serial numbers and more. masterData starts from the settings of the requested profile
 * and adds the shop's own data key by key, with titles in the language of the request. The small
 * functions before it shape the print formats, where empty text becomes null, and the serials.
 */
#include "sandbox/operations/records.h"

namespace sandbox {
namespace {

Json base64OrNull(const std::string &text)
{
    // Empty text encodes to empty text, so a missing format still comes out as null; abc would
    // come out as YWJj.
    return textOrNull(QByteArray::fromStdString(text).toBase64().toStdString());
}

Json printFormatsJson(const PrintFormats &formats)
{
    // The receipt and the pick slip go out in base64, the other formats as plain text.
    return {{"desktop", base64OrNull(formats.receipt)},
            {"mobile", nullptr},
            {"pick_slip_print_format_mobile", base64OrNull(formats.pickSlip)},
            {"quotation_dodorav_xml", textOrNull(formats.quotation)},
            {"delivery_note_dodorav_xml", textOrNull(formats.deliveryNote)},
            {"payment_entry_print_format_mobile", textOrNull(formats.paymentEntry)}};
}

Json serialsJson(const Shop &shop)
{
    Json serials = Json::array();
    // Serials are stored inside their items, so the nested lists are flattened here and each row
    // carries its item_code.
    for (const auto &[revision, item] : shop.items.byRevision()) {
        for (const Serial &serial : item.serials) {
            serials.push_back({{"serial_number", serial.id},
                               {"item_code", item.id},
                               {"status", serial.isSold ? "Delivered" : "Active"},
                               {"batch_number", nullptr}});
        }
    }
    return serials;
}

Json masterData(const Call &call)
{
    Shop &shop = call.shop;
    // A copy, so the keys added below do not end up in the profile's settings. A setting that has
    // the same name as one of those keys is overwritten.
    Json data = shop.profile(call.parameter("pos_profile")).settings;
    data["currency"] = currencyJson(call);
    data["warehouse"] = shop.warehouse;
    data["price_list"] = shop.priceList;
    data["print_formats"] = printFormatsJson(shop.printFormats);
    // The lookup is made only when a cash customer is set; otherwise the key is still there, with
    // null.
    data["cash_customer"] = shop.cashCustomer.empty() ? Json() : customerJson(call, shop.customers[shop.cashCustomer]);
    data["sales_persons"] = call.titled(shop.salesPersons);
    data["lookups"] = {{"customer_types", call.titled(shop.customerTypes)},
                       {"territories", call.titled(shop.territories)},
                       {"customer_groups", call.titled(shop.customerGroups)},
                       {"item_groups", call.titled(shop.itemGroups)}};
    data["item_groups_restricted_in_return"] =
        arrayOf(shop.groupsRestrictedInReturn, [&](const std::string &id) { return call.titled(shop.itemGroups, id); });
    data["payment_methods"] = arrayOf(shop.paymentMethods, [&](const PaymentMethod &method) -> Json {
        return {{"id", method.id}, {"title", call.say(method.title)}, {"allow_in_returns", method.isAllowedInReturns}};
    });
    data["taxes"] = arrayOf(shop.taxes, [&](const Tax &tax) -> Json {
        return {{"id", tax.id}, {"title", call.say(tax.title)}, {"rate", tax.rate}, {"is_included", tax.isIncluded}};
    });
    data["active_ingredients"] = arrayOf(shop.ingredients, [&](const Named &ingredient) -> Json {
        return {{"id", ingredient.id}, {"title", call.say(ingredient.title)}, {"group", "General"}};
    });
    data["countries"] = arrayOf(shop.countries, [&](const Country &country) -> Json {
        return {{"id", country.id}, {"title", call.say(country.title)}, {"country_code", country.code}};
    });
    data["uoms"] = arrayOf(shop.units, [](const auto &unit) -> Json {
        return {{"id", unit.first}, {"must_be_whole_number", unit.second}};
    });
    // Batches travel with their items.
    data["batches"] = Json::array();
    data["serials"] = serialsJson(shop);
    return data;
}

} // namespace

Operations masterDataOperations()
{
    using namespace shapes;
    return {{.name = "get_master_data",
             .version = 19,
             .query = {{"device", text}, {"pos_profile", text}},
             .data = masterData}};
}

} // namespace sandbox
