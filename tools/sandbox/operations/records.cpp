/*
 * Translates shop records into the JSON that several operations share, and reads dates, payment
 * amounts and page bounds back out of requests. The functions keep no state of their own and
 * change nothing in the shop. Optional texts pass through textOrNull, and texts in two languages
 * through the call, which picks the wording. Larger forms are built from smaller ones, so a
 * changed key shows up in each answer that embeds it.
 */
#include "sandbox/operations/records.h"

#include <QUrl>

namespace sandbox {
namespace {

// An address stores only its country's id; the code is looked up in the shop's countries. An id
// missing from that list makes withId refuse, and the whole customer answer fails with it.
Json addressJson(const Shop &shop, const Address &address)
{
    return {{"address_id", address.id},
            {"country", address.country},
            {"city", address.city},
            {"area", textOrNull(address.area)},
            {"address_type", address.type},
            {"address_title", textOrNull(address.title)},
            {"address_line1", address.line1},
            {"address_line2", textOrNull(address.line2)},
            {"country_code", withId(shop.countries, address.country).code},
            {"building_number", textOrNull(address.buildingNumber)},
            {"postal_code", textOrNull(address.postalCode)}};
}

Json zatcaJson(const Customer &customer)
{
    // Either a VAT number or one buyer id is enough for an object; with neither, the client gets
    // null.
    if (customer.vat.empty() && customer.buyerIds.empty())
        return nullptr;
    const auto buyerIdJson = [](const auto &buyerId) -> Json {
        const auto &[code, value] = buyerId;
        return {{"type_code", code},
                {"type_name", code == "CRN" ? "Commercial Registration Number" : code},
                {"value", value}};
    };
    // The first address in the customer's list is the one named here, so the order of that list
    // matters.
    return {{"vat", textOrNull(customer.vat)},
            {"buyer_ids", arrayOf(customer.buyerIds, buyerIdJson)},
            {"address_id", customer.addresses.empty() ? Json() : Json(customer.addresses.front().id)}};
}

} // namespace

// An invalid date formats as an empty text, which is what textOrNull then gets.
Json dateJson(QDate date)
{
    return textOrNull(date.toString(Qt::ISODate).toStdString());
}

// Text that is no ISO date gives an invalid QDate instead of an exception, so a caller that needs
// a real date has to check.
QDate dateOf(const Json &text)
{
    return QDate::fromString(QString::fromStdString(textOf(text)), Qt::ISODate);
}

Json currencyJson(const Call &call)
{
    return call.titled(call.shop.currency.id, call.shop.currency.title);
}

Json customerJson(const Call &call, const Customer &customer)
{
    const Shop &shop = call.shop;
    return {{"id", customer.id},
            {"title", call.say(customer.name)},
            {"disabled", customer.isDisabled},
            {"customer_group", call.titled(shop.customerGroups, customer.group)},
            {"customer_type", call.titled(shop.customerTypes, customer.type)},
            {"territory", call.titled(shop.territories, customer.territory)},
            {"customer_addresses",
             arrayOf(customer.addresses, [&](const Address &address) { return addressJson(shop, address); })},
            {"customer_phones", customer.phones},
            {"customer_emails", customer.emails},
            {"total_unpaid", shop.totalUnpaid(customer.id)},
            {"credit_limit", customer.creditLimit},
            {"profile_picture_url", nullptr},
            {"email", textOrNull(customer.email)},
            {"national_id", textOrNull(customer.nationalId)},
            {"phone", textOrNull(customer.phone)},
            {"notes", textOrNull(customer.notes)},
            {"zatca_config", zatcaJson(customer)}};
}

Json batchJson(const Batch &batch)
{
    // The production date is derived, not stored: three years before expiry, so 2027-06-30 gives
    // 2024-06-30. An expiry on 29 February falls back to the 28th.
    return {{"batch_no", batch.id},
            {"production_date", dateJson(batch.expiry.addYears(-3))},
            {"expiry_date", dateJson(batch.expiry)},
            {"qty", batch.quantity}};
}

Json codingJson(const Item &item)
{
    if (!item.drug)
        return nullptr;
    // The limit belongs to the upper group: 29.99 gives A and M, 30 gives B and H.
    const Json codes = {{"parts_movement_code", item.price < 30 ? "A" : "B"},
                        {"gross_profit_code", item.price < 30 ? "M" : "H"},
                        {"cost_markup_percentage", 22.5}};
    return {{"company", codes}, {"warehouse", codes}};
}

// Amounts for a method that is named twice are added up: 20 and 30 in cash give one entry of 50.
Amounts amountsOf(const Shop &shop, const Json &list, const char *amountKey)
{
    Amounts amounts;
    for (const Json &entry : list)
        amounts[withId(shop.paymentMethods, entry["payment_method"]).id] += entry[amountKey].get<double>();
    return amounts;
}

std::string documentUrl(const Call &call, const std::string &format, const std::string &id)
{
    // The id is percent-encoded so that a character such as & cannot end the name early. The
    // format is inserted as it is and must need no encoding.
    return call.url("/api/method/kivo_pos.api.download_document?format=" + format
                    + "&name=" + QUrl::toPercentEncoding(QString::fromStdString(id)).toStdString());
}

// With no texts at all the answer is false, even for an empty wanted text.
bool mentions(const std::vector<std::string> &texts, const std::string &wanted)
{
    return std::ranges::any_of(texts, [&](const std::string &text) {
        return wanted.empty()
               || QString::fromStdString(text).contains(QString::fromStdString(wanted), Qt::CaseInsensitive);
    });
}

Json pageOf(const Call &call, const Json &rows, const char *offsetKey, const char *countKey)
{
    const int size = int(rows.size());
    // Bounds are cut to fit, not refused. Of 10 rows, offset 8 with count 5 gives the last 2, and
    // offset 12 gives an empty page. Limiting first to size keeps the upper bound of the next
    // clamp from going below zero.
    const int first = std::clamp(call.query[offsetKey].get<int>(), 0, size);
    const int count = std::clamp(call.query[countKey].get<int>(), 0, size - first);
    return Json::array_t(rows.begin() + first, rows.begin() + first + count);
}

} // namespace sandbox
