/*
 * Serves items, prices, templates and customers in pages ordered by revision, and can prepare part
 * of that work ahead. The cursor in a request is turned into a revision, the records after it are
 * written as rows, and the last one written becomes the next cursor. Items may instead come as a
 * zip that packItems left in the shop, and prices as a response that preparePages left there.
 * Without that preparation, pages are built on demand.
 */
#include "sandbox/operations/downloads.h"

#include "sandbox/documents/archives.h"
#include "sandbox/operations/records.h"

namespace sandbox {
namespace {

// The blank shows up a client that does not encode its cursor.
constexpr std::string_view cursorPrefix = "after ";

// Must stay in step with revisionAskedFor, which reads this text back: revision 57 is written as
// "after 57", and 0 is where a first download starts.
std::string cursorAfter(int revision)
{
    return std::string(cursorPrefix) + std::to_string(revision);
}

int revisionAskedFor(const Call &call)
{
    // The profile found is not used further, since the pages hold the same rows whichever one is
    // named.
    call.shop.profile(call.parameter("pos_profile"));
    const std::string cursor = call.query.value("page", cursorAfter(0));
    if (!cursor.starts_with(cursorPrefix))
        throw notFound(cursor);
    // toInt gives 0 for text that is not a number, so such a cursor starts the list over.
    return QByteArray::fromStdString(cursor.substr(cursorPrefix.size())).toInt();
}

// The revision is the last one the client will have after this page, so the cursor and num_left
// both go by it and not by the one it asked with.
template <typename Record>
Json pageEndingAt(const Register<Record> &records, int revision, const char *key, Json rows)
{
    return {{"next_page", cursorAfter(revision)}, {"num_left", records.countBetween(revision)}, {key, std::move(rows)}};
}

// The writer appends a record's rows.
template <typename Record, typename Writer>
Json pageAfter(const Register<Record> &records, int revision, size_t size, const char *key, Writer write)
{
    Json rows = Json::array();
    const auto &all = records.byRevision();
    // upper_bound skips the record at the cursor, which the client already has. The size counts
    // records, not rows. With revisions 1, 2 and 5 and a size of 2, a request after 0 writes 1 and
    // 2 and answers "after 2".
    for (auto next = all.upper_bound(revision); next != all.end() && size > 0; ++next, --size) {
        write(rows, next->second);
        // Moves only with a written record, so an empty page hands back the cursor it was asked
        // with.
        revision = next->first;
    }
    return pageEndingAt(records, revision, key, std::move(rows));
}

// Null for an item that is not a drug. The flags are worked out: a price of 29.99 is fast moving
// and 30 is not, and a stock of zero or below is a shortage.
Json drugJson(const Call &call, const Item &item)
{
    if (!item.drug)
        return nullptr;
    const Drug &drug = *item.drug;
    return {{"fast_moving_item", item.price < 30},
            {"refrigerator_class", drug.isRefrigerated},
            {"shortage_item", item.stock <= 0},
            {"drug_registration_number", "REG-" + item.id},
            {"drug_registration_year", "2019"},
            {"storage_temperature", drug.isRefrigerated ? 5.0 : 25.0},
            {"active_ingredients", Json::array({drug.ingredient})},
            {"active_ingredients_csv", drug.ingredient},
            {"generic_name", drug.ingredient},
            {"arabic_name", textOrNull(item.title.arabic)},
            {"shape_type", drug.form},
            {"manufacturing_type", "Local"},
            {"manufacturing_company", drug.maker},
            {"country1", "Saudi Arabia"},
            {"warnings", textOrNull(call.say(drug.warning))},
            {"narcotic_drugs_classification", drug.isControlled ? Json("Controlled") : Json()}};
}

Json pairsJson(const auto &pairs, const char *firstKey, const char *secondKey)
{
    return arrayOf(pairs, [&](const auto &pair) -> Json { return {{firstKey, pair.first}, {secondKey, pair.second}}; });
}

Json itemJson(const Call &call, const Item &item)
{
    // The item's own unit leads with factor 1, so the list is never empty.
    std::vector<std::pair<std::string, double>> units = {{item.unit, 1}};
    units.insert(units.end(), item.packs.begin(), item.packs.end());
    // A package is written before anyone has named the host.
    const bool hasPicture = !item.picture.empty() && !call.request.header("Host").isEmpty();
    // A maximum quantity of zero or below counts as no limit and is sent as 9999.
    return {{"id", item.id},
            {"title", call.say(item.title)},
            {"disabled", item.isDisabled},
            {"quantity", item.stock},
            {"price_list_rate", item.price},
            {"max_allowed_discount_percent", item.maxDiscountPercent},
            {"item_group", call.titled(call.shop.itemGroups, item.group)},
            {"barcodes", item.barcodes},
            {"taxes", pairsJson(item.taxRates, "id", "rate")},
            {"uom", item.unit},
            {"max_allowed_qty_per_transaction", item.maxQuantity > 0 ? item.maxQuantity : 9999.0},
            {"description", call.say(item.title)},
            {"image_url", hasPicture ? Json(call.url("/files/" + item.picture)) : Json()},
            {"drug_info", drugJson(call, item)},
            {"uoms", pairsJson(units, "id", "conversion_factor")},
            {"has_serial_number", !item.serials.empty()},
            {"has_batch_number", !item.batches.empty()},
            {"alternatives", item.alternatives},
            {"equivalents", item.equivalents},
            {"item_attributes", pairsJson(item.attributes, "attribute", "attribute_value")},
            {"batches", arrayOf(item.batches, batchJson)},
            {"is_stock_item", item.isStocked},
            {"variant_of", textOrNull(item.variantOf)},
            {"coding", codingJson(item)},
            {"brand", textOrNull(item.brand)},
            {"minimum_selling_rate", item.minimumRate}};
}

Json itemPage(const Call &call)
{
    const Shop &shop = call.shop;
    const int revision = revisionAskedFor(call);
    size_t size = shop.pageSize;
    // Finds the first package that ends after the asked revision. This needs the packages in
    // rising order of lastRevision, which one run of packItems keeps; a later run must start past
    // the earlier ones.
    const auto package = std::ranges::upper_bound(shop.packages, revision, {}, &ItemPackage::lastRevision);
    if (package != shop.packages.end()) {
        // Counts the items to send as rows before the package is due. The max keeps the range from
        // running backwards for a client already inside the package: after 5, with a package from
        // 1 to 10, the range ends at 6.
        const size_t before = shop.items.countBetween(revision, std::max(package->firstRevision, revision + 1));
        if (before == 0) {
            // The cursor jumps to the end of the package, since its items reach the client in the
            // zip and not as rows.
            Json page = pageEndingAt(shop.items, package->lastRevision, "items", Json::array());
            page["package"] = call.url("/files/" + package->fileName);
            return page;
        }
        // Ends the page where the package begins, so the next request gets the zip. With a page
        // size of 500 and 20 items before the package, 20 are sent.
        size = std::min(size, before);
    }
    return pageAfter(shop.items, revision, size, "items",
                     [&](Json &rows, const Item &item) { rows.push_back(itemJson(call, item)); });
}

// Writes the item's own price, then one row for each batch with a price of its own. A page can
// thus hold more rows than the page size, which limits items.
Json pricesAfter(const Shop &shop, int revision)
{
    return pageAfter(shop.items, revision, shop.pageSize, "item_prices", [&](Json &rows, const Item &item) {
        const auto add = [&](double price, const std::string &batch) {
            // The dash comes only with a batch: PRICE-A1 for the item, PRICE-A1-B2 for its batch
            // B2.
            rows.push_back({{"id", "PRICE-" + item.id + (batch.empty() ? "" : "-") + batch},
                            {"price_list_rate", price},
                            {"item_code", item.id},
                            {"batch_number", textOrNull(batch)},
                            {"currency", shop.currency.id},
                            {"uom", item.unit},
                            {"price_list", shop.priceList}});
        };
        add(item.price, "");
        for (const Batch &batch : item.batches) {
            if (batch.price)
                add(*batch.price, batch.id);
        }
    });
}

// Any change to an item gives other keys, so a prepared page is never stale.
std::string pricePageKey(const Shop &shop, int revision)
{
    return cursorAfter(revision) + " of " + std::to_string(shop.items.revision());
}

Response pricePage(const Call &call)
{
    const int revision = revisionAskedFor(call);
    const auto prepared = call.shop.preparedPages.find(pricePageKey(call.shop, revision));
    return prepared != call.shop.preparedPages.end() ? prepared->second : success(pricesAfter(call.shop, revision));
}

Json templatePage(const Call &call)
{
    return pageAfter(call.shop.templates, revisionAskedFor(call), call.shop.pageSize, "templates",
                     [&](Json &rows, const ItemTemplate &parent) {
                         rows.push_back({{"id", parent.id},
                                         {"title", call.say(parent.title)},
                                         {"disabled", false},
                                         {"attributes", pairsJson(parent.attributes, "attribute", "values")}});
                     });
}

Json customerPage(const Call &call)
{
    return pageAfter(call.shop.customers, revisionAskedFor(call), call.shop.pageSize, "customers",
                     [&](Json &rows, const Customer &customer) { rows.push_back(customerJson(call, customer)); });
}

} // namespace

// Three nested loops share one iterator: the outer starts a package, the middle a file, and the
// inner fills it. Both sizes must be above zero, or the iterator never moves and the outer loop
// does not end. By default, 2500 items make one package of three files, the last with 500.
void packItems(Shop &shop, int firstRevision, size_t itemsPerFile, size_t filesPerPackage)
{
    const Request inEnglish;
    const Call call{.shop = shop, .request = inEnglish};
    const auto &all = shop.items.byRevision();
    // lower_bound takes in firstRevision itself, unlike a page's cursor, which is exclusive.
    for (auto next = all.lower_bound(firstRevision); next != all.end();) {
        ItemPackage package{.firstRevision = next->first, .fileName = shop.nextId("items") + ".zip"};
        std::vector<ArchiveEntry> files;
        while (next != all.end() && files.size() < filesPerPackage) {
            Json items = Json::array();
            for (; next != all.end() && items.size() < itemsPerFile; ++next) {
                items.push_back(itemJson(call, next->second));
                package.lastRevision = next->first;
            }
            files.push_back({"items-" + std::to_string(files.size() + 1) + ".json", items.dump()});
        }
        shop.files[package.fileName] = zipOf(files);
        shop.packages.push_back(package);
    }
}

void preparePages(Shop &shop)
{
    // Trails the loop by one item, so at the start of a page it holds the last revision of the
    // page before, which is the cursor a client will send. With revisions 1, 2 and 5 and a page
    // size of 2, the pages after 0 and after 2 are stored.
    int start = 0;
    size_t count = 0;
    for (const auto &[revision, item] : shop.items.byRevision()) {
        if (count++ % shop.pageSize == 0)
            shop.preparedPages[pricePageKey(shop, start)] = success(pricesAfter(shop, start));
        start = revision;
    }
}

Operations downloadOperations()
{
    using namespace shapes;
    // Shared by the four lists. Prices alone are given as a full response, because that is the
    // form in which a prepared page is stored.
    const Fields query = {{"pos_profile", text}, {"page", orAbsent(text)}};
    return {
        {.name = "get_item_master_data", .version = 6, .query = query, .data = itemPage},
        {.name = "get_item_price_master_data", .query = query, .response = pricePage},
        {.name = "get_template_master_data", .query = query, .data = templatePage},
        {.name = "get_customer_master_data", .query = query, .data = customerPage},
    };
}

} // namespace sandbox
