/*
 * Moves stock between the shop's warehouse and others by way of material requests.
 * validateTransfer fixes the lines of a transfer and gives it a stock entry number, and
 * submitTransfer then changes the stock. Both go through transferableRequest, which checks whether
 * the request may move now. The request itself holds the state between the calls, in status,
 * transferStatus, transferred and stockEntry, so a transfer has to be validated before it is
 * submitted.
 */
#include "sandbox/operations/records.h"

namespace sandbox {
namespace {

// submitTransfer writes this value, transferableRequest compares with it, and clients see it as
// transfer_status.
constexpr char inTransit[] = "In Transit";

bool isInward(const Shop &shop, const MaterialRequest &request)
{
    // Direction is not stored: it follows from the target, and a request that is not bound for the
    // shop's own warehouse is outward.
    return request.target == shop.warehouse;
}

Json listRequests(const Call &call)
{
    Shop &shop = call.shop;
    shop.profile(call.parameter("pos_profile_id"));
    const bool inward = call.parameter("transfer_type") == "inward";
    Json rows = Json::array();
    for (const MaterialRequest &request : shop.materialRequests) {
        const std::string &otherEnd = inward ? request.source : request.target;
        // An absent warehouse filter falls back to otherEnd itself, so the comparison holds and
        // the request stays in.
        if (isInward(shop, request) != inward || call.query.value("warehouse", otherEnd) != otherEnd
            || (call.query.contains("schedule_date") && dateOf(call.query["schedule_date"]) != request.scheduled)
            || !mentions({request.id, otherEnd}, call.parameter("search"))) {
            continue;
        }
        // Each row goes in at the front, so the request that was added last is listed first.
        rows.insert(rows.begin(), Json{{"id", request.id},
                                       {"status", request.status},
                                       {"transfer_status", request.transferStatus},
                                       {"transfer_type", inward ? "Inward" : "Outward"},
                                       {"source_warehouse", request.source},
                                       {"target_warehouse", request.target},
                                       {"schedule_date", dateJson(request.scheduled)}});
    }
    return {{"material_requests", pageOf(call, rows, "start", "limit")}};
}

Json lineJson(const Call &call, const MaterialRequest &request, const RequestedItem &line)
{
    const Item &item = call.shop.items[line.item];
    // The quantity is in the item's own unit, hence the same figure for qty and stock_qty.
    return {{"item_code", item.id},
            {"item_name", call.say(item.title)},
            {"description", call.say(item.title)},
            {"price_list_rate", item.price},
            {"qty", line.quantity},
            {"stock_qty", line.quantity},
            {"uom", item.unit},
            {"source_warehouse", request.source},
            {"target_warehouse", request.target},
            {"schedule_date", dateJson(request.scheduled)},
            {"picking_location", call.titled(call.shop.locations, line.location)}};
}

Json requestDetails(const Call &call)
{
    const MaterialRequest &request = withId(call.shop.materialRequests, call.parameter("id"));
    return {
        {"id", request.id},
        {"status", request.status},
        {"transfer_status", request.transferStatus},
        {"transaction_date", dateJson(request.created)},
        {"default_source_warehouse", request.source},
        {"default_target_warehouse", request.target},
        {"schedule_date", dateJson(request.scheduled)},
        {"stock_entry_id", textOrNull(request.stockEntry)},
        {"items", arrayOf(request.items, [&](const RequestedItem &line) { return lineJson(call, request, line); })}};
}

Json warehouses(const Call &call)
{
    return {{"pos_profile_id", call.shop.profile(call.parameter("pos_profile_id")).id},
            {"warehouses", call.shop.otherWarehouses}};
}

Json stateJson(const MaterialRequest &request)
{
    return {{"material_request", request.id},
            {"transfer_status", textOrNull(request.transferStatus)},
            {"stock_entry_id", textOrNull(request.stockEntry)}};
}

Json transferJson(const Call &call, const MaterialRequest &request)
{
    Json transfer = stateJson(request);
    transfer["items"] =
        arrayOf(request.transferred, [&](const RequestedItem &line) { return lineJson(call, request, line); });
    transfer["pdf"] = documentUrl(call, "transfer", request.id);
    return transfer;
}

std::vector<RequestedItem> itemsOf(const Call &call)
{
    std::vector<RequestedItem> items;
    for (const Json &line : call.body["items"]) {
        const Item &item = call.shop.items[textOf(line["item_code"])];
        // The shape of create_material_request has no picking_location, and in a transfer it may
        // be null; both end up as empty text here, and the line then takes the item's own
        // location.
        const std::string location = textOf(line.value("picking_location", Json()));
        items.push_back(
            {item.id, line["qty"], location.empty() ? item.location : withId(call.shop.locations, location).id});
    }
    // One bad line refuses the whole list: quantities 3 and 0 are turned down together, as is an
    // empty list.
    if (items.empty() || std::ranges::any_of(items, [](const RequestedItem &line) { return line.quantity <= 0; }))
        throw Refusal{{"Every item needs a quantity", "يجب إدخال كمية لكل صنف"}};
    return items;
}

Json createRequest(const Call &call)
{
    Shop &shop = call.shop;
    shop.profile(call.body["pos_profile_id"]);
    // A request made here is inward, since its target is the shop's own warehouse.
    MaterialRequest request{.source = call.body["default_source_warehouse"],
                            .target = shop.warehouse,
                            .created = shop.today(),
                            .scheduled = dateOf(call.body["schedule_date"]),
                            .items = itemsOf(call)};
    // The source has to be one of the other warehouses. This stands before nextId so that a
    // refused request uses up no number.
    if (std::ranges::count(shop.otherWarehouses, request.source) == 0)
        throw notFound(request.source);
    request.id = shop.nextId("MAT");
    return stateJson(shop.materialRequests.emplace_back(request));
}

Json stopRequest(const Call &call)
{
    MaterialRequest &request = withId(call.shop.materialRequests, call.parameter("id"));
    // A stopped request cannot be transferred any more, as transferableRequest accepts nothing but
    // Pending.
    if (request.status != "Pending")
        throw Refusal{{request.id + " can no longer be stopped", "لا يمكن إيقاف " + request.id}};
    request.status = "Stopped";
    return stateJson(request);
}

// We send what has not left yet, and receive what is on its way.
MaterialRequest &transferableRequest(const Call &call)
{
    call.shop.profile(call.body["pos_profile"]);
    MaterialRequest &request = withId(call.shop.materialRequests, call.body["material_request"]);
    // The two sides must agree: an outward request passes while it is not In Transit, an inward
    // one only while it is. Once an outward request has been sent it is In Transit, so sending it
    // again is refused.
    if (request.status != "Pending" || isInward(call.shop, request) != (request.transferStatus == inTransit))
        throw Refusal{{request.id + " cannot be transferred now", "لا يمكن تحويل " + request.id + " الآن"}};
    // The first validation may send null, as no number has been drawn yet; a number that is sent
    // has to be the one stored with the request.
    if (!call.body["stock_entry"].is_null() && call.body["stock_entry"] != request.stockEntry)
        throw notFound(call.body["stock_entry"]);
    return request;
}

Json validateTransfer(const Call &call)
{
    MaterialRequest &request = transferableRequest(call);
    const bool inward = isInward(call.shop, request);
    if (inward != (call.body["transfer_type"] == "Inward"))
        throw Refusal{{request.id + " goes the other way", "اتجاه التحويل لا يطابق " + request.id}};
    const std::vector<RequestedItem> items = itemsOf(call);
    for (const RequestedItem &line : items) {
        // Goods that come in are not measured against the shop's stock, as they add to it.
        if (!inward && line.quantity > call.shop.items[line.item].stock)
            throw Refusal{{"There is not enough of " + line.item + " in stock", "لا يوجد مخزون كافٍ من " + line.item}};
    }
    // Nothing is stored until all the checks have passed. Validating again replaces the lines but
    // keeps the number that was drawn the first time.
    request.transferred = items;
    if (request.stockEntry.empty())
        request.stockEntry = call.shop.nextId("STE");
    return transferJson(call, request);
}

Json submitTransfer(const Call &call)
{
    MaterialRequest &request = transferableRequest(call);
    const bool inward = isInward(call.shop, request);
    // With 10 in stock, sending 4 leaves 6 and receiving 4 gives 14. The lines are those that
    // validateTransfer stored, as the body of this call has none.
    for (const RequestedItem &line : request.transferred)
        call.shop.items.change(line.item).stock += inward ? line.quantity : -line.quantity;
    // An outward request keeps its status Pending after it was sent; receiving is what sets
    // Received.
    request.transferStatus = inward ? "Completed" : inTransit;
    if (inward)
        request.status = "Received";
    return transferJson(call, request);
}

} // namespace

Operations materialRequestOperations()
{
    using namespace shapes;
    // The list operation spells the directions in lower case, so it does not share this shape.
    const Shape direction = oneOf({"Inward", "Outward"});
    return {
        {.name = "get_material_requests",
         .version = 2,
         .query = {{"pos_profile_id", text},
                   {"start", integer},
                   {"limit", integer},
                   {"transfer_type", oneOf({"inward", "outward"})},
                   {"warehouse", orAbsent(text)},
                   {"schedule_date", orAbsent(text)},
                   {"search", orAbsent(text)}},
         .data = listRequests},
        {.name = "get_material_request_details",
         .version = 2,
         .query = {{"id", text}, {"transfer_type", direction}},
         .data = requestDetails},
        {.name = "get_warehouses", .query = {{"pos_profile_id", text}}, .data = warehouses},
        {.name = "stop_material_request", .verb = Verb::Post, .query = {{"id", text}}, .data = stopRequest},
        {.name = "create_material_request",
         .verb = Verb::Post,
         .body = {{"pos_profile_id", text},
                  {"default_source_warehouse", text},
                  {"items", listOf(object({{"item_code", text}, {"qty", integer}}))},
                  {"schedule_date", date}},
         .data = createRequest},
        {.name = "validate_material_transfer",
         .verb = Verb::Post,
         .version = 1,
         .body = {{"material_request", text},
                  {"pos_profile", text},
                  {"stock_entry", orNull(text)},
                  {"transfer_type", direction},
                  {"items", listOf(object({{"item_code", text}, {"qty", real}, {"picking_location", orNull(text)}}))}},
         .data = validateTransfer},
        {.name = "submit_material_transfer",
         .verb = Verb::Post,
         .version = 2,
         .body = {{"material_request", text}, {"pos_profile", text}, {"stock_entry", text}},
         .data = submitTransfer},
    };
}

} // namespace sandbox
