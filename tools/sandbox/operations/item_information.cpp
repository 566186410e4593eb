/*
 * Answers questions about items: stock here and in other warehouses, offers, picking locations and
 * reasons for lost sales. Each handler takes a Call, reads the shop and returns the JSON data;
 * itemInformationOperations binds the handlers to their names and declared shapes. The handlers
 * that take a list of items share describeItems, which walks the list and leaves each row to a
 * lambda. createLostSale is the one that adds a record to the shop.
 */
#include "sandbox/operations/sale_records.h"

#include <cmath>

namespace sandbox {
namespace {

// What the orders that wait at the cashier's will take.
double reservedQuantity(const Shop &shop, const Item &item)
{
    double reserved = 0;
    for (const Sale &sale : shop.sales) {
        if (sale.kind != Sale::Kind::Order || sale.status != Sale::Status::ReadyToPay)
            continue;
        // The unit's factor is applied before summing: a line of 2 in a unit whose factor is 12
        // adds 24. An item that is not stocked adds nothing, so its reserved figure stays 0.
        for (const SaleLine &line : sale.lines)
            reserved += line.item == item.id && item.isStocked ? line.quantity * item.factorOf(line.unit) : 0;
    }
    return reserved;
}

Json offersOn(const Call &call, const Item &item)
{
    Json offers = Json::array();
    for (const Offer &offer : call.shop.offers) {
        if (offer.item == item.id && !offer.hasExpired)
            offers.push_back(offerJson(call, offer, nullptr));
    }
    return offers;
}

// Codes that the shop does not know are left out.
template <typename Writer>
Json describeItems(const Call &call, Writer write)
{
    call.shop.profile(call.body["pos_profile"]);
    Json items = Json::array();
    for (const std::string id : call.body["items"]) {
        // The answer can be shorter than the request, and an id sent twice is described twice, so
        // rows are to be matched by item_code and not by position.
        if (call.shop.items.contains(id))
            items.push_back(write(call.shop.items[id]));
    }
    return {{"items", items}};
}

// The sandbox keeps no stock for other warehouses: their figures are made up from the price.
Json itemStock(const Call &call)
{
    return describeItems(call, [&](const Item &item) -> Json {
        Json warehouses = Json::array();
        for (const std::string &warehouse : call.shop.otherWarehouses) {
            const double position = double(warehouses.size());
            // A price of 130 leaves 10 after the division by 60, so the warehouses get 50, 25 and
            // 16 in turn. Reserved is then 5, 2 and 1, in transit 0, 6 and 12, and only the first
            // has 100 on order. The same price gives the same figures on every call.
            const double quantity = item.isStocked ? std::floor((40 + std::fmod(item.price, 60)) / (position + 1)) : 0;
            warehouses.push_back({{"warehouse", warehouse},
                                  {"qty", quantity},
                                  {"reserved_qty", std::floor(quantity / 10)},
                                  {"qty_in_transit", item.isStocked ? 6 * position : 0},
                                  {"ordered_qty", position == 0 ? 2 * quantity : 0}});
        }
        return {{"item_code", item.id}, {"qty", item.stock}, {"warehouse_stock", warehouses}};
    });
}

// The offer flag comes from the same offersOn that itemOffers lists, so the two operations agree
// on which offers count. reservedQuantity goes through the sales anew for each item asked for.
Json quickInfo(const Call &call)
{
    return describeItems(call, [&](const Item &item) -> Json {
        return {{"item_code", item.id},
                {"qty", item.stock},
                {"reserved_qty", reservedQuantity(call.shop, item)},
                {"coding", codingJson(item)},
                {"applicable_for_offer", !offersOn(call, item).empty()}};
    });
}

Json itemOffers(const Call &call)
{
    call.shop.profile(call.parameter("pos_profile"));
    const Item &item = call.shop.items[call.parameter("item_code")];
    return {{"item_code", item.id}, {"available_offers", offersOn(call, item)}};
}

Json locationJson(const Call &call, const Named &location, double quantity)
{
    return {{"id", location.id}, {"title", call.say(location.title)}, {"qty", quantity}};
}

// A quarter of every item is in the last location, the back store.
Json itemLocations(const Call &call)
{
    call.shop.profile(call.parameter("pos_profile_id"));
    const Item &item = call.shop.items[call.parameter("item_code")];
    Json rows = Json::array();
    if (!item.location.empty()) {
        // With 10 in stock the back store gets 2 and the item's own location 8; with 3 it gets 0
        // and the other row 3. Taking the difference keeps the sum of the rows equal to the stock.
        const double stored = std::floor(item.stock / 4);
        rows.push_back(locationJson(call, withId(call.shop.locations, item.location), item.stock - stored));
        rows.push_back(locationJson(call, call.shop.locations.back(), stored));
    }
    return {{"locations", pageOf(call, rows)}};
}

Json searchLocations(const Call &call)
{
    call.shop.profile(call.parameter("pos_profile"));
    Amounts quantities;
    for (const auto &[revision, item] : call.shop.items.byRevision())
        quantities[item.location] += item.stock;
    Json rows = Json::array();
    for (const Named &location : call.shop.locations) {
        if (mentions({location.id, location.title.english, location.title.arabic}, call.parameter("search")))
            rows.push_back(locationJson(call, location, quantities[location.id]));
    }
    return {{"locations", pageOf(call, rows)}};
}

Json lossReasons(const Call &call)
{
    return {{"reasons", call.titled(call.shop.lossReasons)}};
}

Json createLostSale(const Call &call)
{
    Shop &shop = call.shop;
    LostSale lost{.reason = withId(shop.lossReasons, call.body["reason"]).id,
                  .description = call.body["description"],
                  .customer = textOf(call.body["customer"])};
    for (const Json &line : call.body["items"])
        lost.items.push_back({.item = shop.items[textOf(line["item"])].id, .quantity = line["qty"]});
    // The number is drawn and the record stored only once the whole body has been read, so an
    // exception on the way leaves no lost sale behind.
    lost.id = shop.nextId("LOSS");
    shop.lostSales.push_back(lost);
    return {{"id", lost.id}};
}

} // namespace

Operations itemInformationOperations()
{
    using namespace shapes;
    // Fields have to be named in the order in which Operation declares them. An entry without a
    // verb is a Get, and one without a version takes no api_version.
    return {
        {.name = "get_item_stock",
         .verb = Verb::Post,
         .version = 3,
         .body = {{"pos_profile", text}, {"items", listOf(text)}, {"requested_type", text}},
         .data = itemStock},
        {.name = "get_item_quick_info",
         .verb = Verb::Post,
         .version = 3,
         .body = {{"pos_profile", text}, {"items", listOf(text)}},
         .data = quickInfo},
        {.name = "get_offer_by_item", .query = {{"pos_profile", text}, {"item_code", text}}, .data = itemOffers},
        {.name = "get_item_picking_locations",
         .query = {{"pos_profile_id", text}, {"item_code", text}, {"offset", integer}, {"count", integer}},
         .data = itemLocations},
        {.name = "search_picking_locations",
         .query = {{"pos_profile", text}, {"offset", integer}, {"count", integer}, {"search", orAbsent(text)}},
         .data = searchLocations},
        {.name = "get_loss_of_sale_reasons", .data = lossReasons},
        {.name = "create_loss_of_sale",
         .verb = Verb::Post,
         .version = 4,
         .body = {{"items", listOf(object({{"item", text}, {"qty", real}, {"rate", real}}))},
                  {"reason", text},
                  {"description", text},
                  {"customer", orNull(text)}},
         .data = createLostSale},
    };
}

} // namespace sandbox
