/*
 * Gives sales of different kinds a common JSON form and a common search. There is one pair of
 * writers for a sale that was just priced and its lines, another for a sale opened for reading,
 * and a shorter form for rows in a list. Most totals are multiplied by the sale's sign on their
 * way out, whereas a booked sale's outstanding amount already carries its own. searchSales returns
 * pointers into the shop's sales, sorted but not yet paged, so that callers can drop more of them
 * before they cut out a page.
 */
#include "sandbox/operations/sale_records.h"

#include "sandbox/shop/offers.h"
#include "sandbox/shop/pricing.h"

namespace sandbox {
namespace {

Json timeJson(const QDateTime &time)
{
    // Qt supplies milliseconds; the literal zeros pad them to six digits, so 5.123 seconds are
    // written as 05.123000.
    return time.toString("yyyy-MM-dd HH:mm:ss.zzz000").toStdString();
}

// The sale may be null, in which case no offer counts as applied. The pointer is tested before it
// is followed.
bool isApplied(const Offer &offer, const Sale *sale)
{
    return sale && std::ranges::count(sale->appliedOffers, offer.id) > 0;
}

// An empty item asks for all of them.
Json offersJson(const Call &call, const Sale &sale, const std::string &item)
{
    Json offers = Json::array();
    for (const Offer &offer : call.shop.offers) {
        // An applied offer stays listed even if it needs a coupon or the sale no longer qualifies.
        // Others appear only if the sale qualifies and no coupon is needed, so a coupon offer is
        // not shown before it is applied.
        const bool isListed = isApplied(offer, &sale) || (offer.coupon.empty() && qualifies(sale, offer));
        // An offer on the whole sale has no item, so it appears in the sale's list but not under a
        // line.
        if (isListed && (item.empty() || offer.item == item))
            offers.push_back(offerJson(call, offer, &sale));
    }
    return offers;
}

bool passesApprovalFilters(const Call &call, const Sale &sale)
{
    // A filter missing from the query lets every sale through; one that is present must match
    // exactly.
    const auto allows = [&](const char *key, const std::string &value) {
        return !call.query.contains(key) || call.parameter(key) == value;
    };
    // approval_status_is_set counts by its presence alone; its value is not read. It keeps drafts
    // that have an approval status and drops sales that have moved on from draft, whatever their
    // approval says.
    const bool isHeldBack = sale.status == Sale::Status::Draft && !sale.approval.empty();
    return (isHeldBack || !call.query.contains("approval_status_is_set")) && allows("approval_status", sale.approval)
           && allows("approval_block_reason", sale.blockReason);
}

} // namespace

Json pricedJson(const Call &call, const Sale &sale)
{
    const Profile &profile = call.shop.profile(sale.profile);
    // Applied to quantities, totals and taxes alike, so that they agree with each other in the
    // answer. The discount percentage is sent without it.
    const double sign = sale.sign();
    double quantity = 0;
    for (const SaleLine &line : sale.lines)
        quantity += line.quantity;
    const auto taxJson = [&](const auto &tax) -> Json { return {{"id", tax.first}, {"amount", sign * tax.second}}; };
    // The percentage limit has a different name on each side: the answer's key ends in "percent",
    // the profile's in "percentage".
    return {{"max_grand_total_discount_amount", profile.number("max_grand_total_discount_amount")},
            {"max_grand_total_discount_percent", profile.number("max_grand_total_discount_percentage")},
            {"net_total", sign * sale.netTotal},
            {"additional_discount_percent", sale.discountPercent},
            {"discount_amount", rounded(sign * sale.discount)},
            {"additional_discount_type", "Grand Total"},
            {"total_quantity", sign * quantity},
            {"items_total", sign * sale.total},
            {"grand_total", sign * sale.grandTotal},
            {"currency", currencyJson(call)},
            {"taxes", arrayOf(sale.taxes, taxJson)},
            {"offers", offersJson(call, sale, "")},
            {"pdf", documentUrl(call, "sale", sale.id)}};
}

// Takes the sale as well as the line because the quantity's sign, the profile's discount limit and
// the offers depend on it. The list rate and discount are those before and within the rounded
// rate.
Json pricedLineJson(const Call &call, const Sale &sale, const SaleLine &line)
{
    return {{"quantity", sale.sign() * line.quantity},
            {"unit_of_measurement", line.unit},
            {"price_list_rate", line.listRate},
            {"rate", rounded(line.rate())},
            {"discount_percentage", line.discountPercent()},
            {"discount_amount", line.discount},
            {"max_discount_percent", maxDiscountPercent(call.shop.items[line.item], call.shop.profile(sale.profile))},
            {"margin_type", ""},
            {"margin_rate_or_amount", 0.0},
            {"rate_with_margin", 0.0},
            {"is_given_item", line.isGift},
            {"discounted_quantity_from", textOrNull(line.splitFrom)},
            {"offers", offersJson(call, sale, line.item)}};
}

Json detailsJson(const Call &call, const Sale &sale)
{
    // The answer has a list although a sale holds at most one sales person: it is empty or has one
    // element.
    Json salesPersons = Json::array();
    if (!sale.salesPerson.empty())
        salesPersons.push_back(call.titled(call.shop.salesPersons, sale.salesPerson));
    // For a booked sale, outstanding is sent as stored, since it is already negative where the
    // customer is owed money; multiplying it by the sign would turn it round. Before booking, the
    // amount due takes its place and does need the sign.
    return {{"id", sale.id},
            {"has_offer", !sale.appliedOffers.empty()},
            {"applied_offers_count", sale.appliedOffers.size()},
            {"grand_total", sale.sign() * sale.grandTotal},
            {"outstanding_amount", sale.isBooked() ? sale.outstanding : sale.sign() * sale.due()},
            {"additional_discount_percentage", sale.discountPercent},
            {"discount_amount", sale.discount},
            {"currency", currencyJson(call)},
            {"customer", customerJson(call, call.shop.customers[sale.customer])},
            {"sales_persons", salesPersons},
            {"approval_status", textOrNull(sale.approval)}};
}

// Has no sale to ask for a sign, so the quantity goes out as the line stores it, unlike in
// pricedLineJson.
Json detailsLineJson(const Call &call, const SaleLine &line)
{
    const Item &item = call.shop.items[line.item];
    Json taxes = Json::array();
    // Adds up the rates for this item over all of the shop's taxes: rates of 15 and 5 give 20. A
    // tax with a rate of 0 is still listed.
    double taxPercent = 0;
    for (const Tax &tax : call.shop.taxes) {
        taxes.push_back({{"id", tax.id},
                         {"title", call.say(tax.title)},
                         {"tax_percent", taxRate(item, tax)},
                         {"tax_included", tax.isIncluded}});
        taxPercent += taxRate(item, tax);
    }
    // "id" is the item's, while "line_id" and "item_id" both carry the line's.
    return {{"id", item.id},
            {"title", call.say(item.title)},
            {"line_id", line.id},
            {"item_id", line.id},
            {"quantity", line.quantity},
            {"uom", line.unit},
            {"rate", rounded(line.rate())},
            {"price_list_rate", line.listRate},
            {"discount_amount", line.discount},
            {"tax_percent", taxPercent},
            {"taxes", taxes},
            {"invoice_offer_id", line.offers},
            {"is_given_item", line.isGift},
            {"discounted_quantity_from", textOrNull(line.splitFrom)},
            {"picking_location", call.titled(call.shop.locations, line.location)}};
}

// The caller passes the status to show, because the wording differs by operation: the quotation
// search sends "Open" for a sale whose own status is Submitted.
Json rowJson(const Call &call, const Sale &sale, const Named &status)
{
    const Customer &customer = call.shop.customers[sale.customer];
    return {{"id", sale.id},
            {"status", call.titled(status.id, status.title)},
            {"grand_total", sale.sign() * sale.grandTotal},
            {"currency", currencyJson(call)},
            {"customer", customer.id},
            {"customer_name", call.say(customer.name)},
            {"customer_mobile", textOrNull(customer.phone)},
            {"approval_status", textOrNull(sale.approval)},
            {"creation", timeJson(sale.created)},
            {"modified", timeJson(sale.modified)},
            {"pdf", documentUrl(call, "sale", sale.id)}};
}

Json offerJson(const Call &call, const Offer &offer, const Sale *sale)
{
    // Both kinds are expressed as a full discount on one unit, 100 percent and quantity 1. Other
    // offers send their own percentage and quantity 0.
    const bool isFree = offer.kind == Offer::Kind::FreeQuantity || offer.kind == Offer::Kind::Gift;
    // A minimum of 0 means that there is none and is sent as null. The end of validity is not
    // taken from the offer: it is 31 December of the shop's current year.
    return {{"name", offer.id},
            {"title", call.say(offer.title)},
            {"description", call.say(offer.description)},
            {"status", isApplied(offer, sale) ? "Applied" : "Available"},
            {"type", isFree ? "Free Item" : "Discount"},
            {"criteria_type", offer.item.empty() ? "Transaction" : "Item"},
            {"discount_type", "Percentage"},
            {"discount_percentage", isFree ? 100.0 : offer.percent},
            {"discount_amount", 0.0},
            {"discounted_quantity", isFree ? 1.0 : 0.0},
            {"minimum_quantity", offer.minimumQuantity > 0 ? Json(offer.minimumQuantity) : Json()},
            {"maximum_quantity", nullptr},
            {"minimum_amount", offer.minimumAmount > 0 ? Json(offer.minimumAmount) : Json()},
            {"maximum_amount", nullptr},
            {"priority", 1},
            {"valid_to", dateJson(QDate(call.shop.today().year(), 12, 31))}};
}

// Without a block the message is null. Both branches are wrapped in Json because the conditional
// needs a common type.
Json approvalJson(const Call &call, const std::optional<Block> &block)
{
    return {{"requires_approval", block.has_value()},
            {"warning_message", block ? Json(call.say(block->message)) : Json()}};
}

// Declares the parameters that searchSales and its filters understand, followed by those that an
// operation adds for itself.
Fields searchQuery(const Fields &more)
{
    using namespace shapes;
    Fields fields = {
        {"pos_profile", text},
        {"offset", integer},
        {"count", integer},
        {"search", orAbsent(text)},
        {"sort", orAbsent(oneOf({"modified_desc", "modified_asc", "creation_desc", "creation_asc"}))},
        {"approval_status_is_set", orAbsent(oneOf({"true"}))},
        {"approval_status", orAbsent(oneOf({waitingForApproval, approved, rejected}))},
        {"approval_block_reason", orAbsent(text)},
    };
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

std::vector<const Sale *> searchSales(const Call &call, Sale::Kind kind)
{
    // The profile itself is not used, so the sales found are not narrowed down to it.
    call.shop.profile(call.parameter("pos_profile"));
    std::vector<const Sale *> found;
    for (const Sale &sale : call.shop.sales) {
        const Customer &customer = call.shop.customers[sale.customer];
        // Both languages of the customer's name are searched, whichever one the call answers in.
        if (sale.kind == kind && passesApprovalFilters(call, sale)
            && mentions({sale.id, sale.localId, customer.name.english, customer.name.arabic, customer.phone},
                        call.parameter("search"))) {
            found.push_back(&sale);
        }
    }
    const std::string sort = call.parameter("sort");
    // An empty sort matches neither test and so gives the most recently modified sales first,
    // while "creation_asc" gives the oldest by creation first.
    std::ranges::stable_sort(found, {}, sort.starts_with("creation") ? &Sale::created : &Sale::modified);
    // Reversing also turns round sales with equal times, so in descending order the one stored
    // later comes first.
    if (!sort.ends_with("_asc"))
        std::ranges::reverse(found);
    return found;
}

// The shop has a single currency, and any other is answered as not found.
void checkCurrency(const Shop &shop, const Json &currency)
{
    if (currency != shop.currency.id)
        throw notFound(currency);
}

// Only the first of the listed persons counts, and withId refuses one the shop does not know. An
// empty list gives an empty text, which detailsJson shows as an empty list again.
std::string salesPersonOf(const Shop &shop, const Json &salesPersons)
{
    return salesPersons.empty() ? std::string() : withId(shop.salesPersons, salesPersons[0]["id"]).id;
}

} // namespace sandbox
