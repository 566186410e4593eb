/*
 * Takes a quotation from its first draft to submission and lets a client find and read it
 * afterwards. A quotation is a Sale of its own kind, and quotationWithId keeps other kinds out of
 * these operations. validateQuotation both creates and updates: it prices a cart onto a draft,
 * saves it and answers with the result, and may be repeated until submitQuotation changes the
 * status. From then on validation refuses the quotation, and the search, which passes over drafts,
 * starts to list it. The cart's lines come from the request's items or, when there are none, from
 * a CSV file that follows the downloadable template.
 */
#include "sandbox/operations/sale_records.h"

#include "sandbox/shop/pricing.h"

namespace sandbox {
namespace {

// Shared by the template and linesOfCsv, so a change here alters both what is handed out and what
// is accepted. Files made from an earlier template would then be refused.
constexpr char csvHeading[] = "item_code,quantity";
constexpr int daysValid = 30;

// An invoice's id is reported as not found, like an unknown one. The result refers to the shop's
// own record: submitQuotation changes it in place, while validateQuotation works on a copy.
Sale &quotationWithId(Shop &shop, const std::string &id)
{
    Sale &quotation = shop.sale(id);
    if (quotation.kind != Sale::Kind::Quotation)
        throw notFound(id);
    return quotation;
}

Json searchQuotations(const Call &call)
{
    Json rows = Json::array();
    for (const Sale *quotation : searchSales(call, Sale::Kind::Quotation)) {
        // Left out before pageOf counts the rows, so offset and count apply to submitted
        // quotations only and a page does not come out short because of drafts.
        if (quotation->status != Sale::Status::Submitted)
            continue;
        Json row = rowJson(call, *quotation, {"Open", {"Open", "مفتوح"}});
        row.update({{"pos_profile", quotation->profile},
                    {"transaction_date", dateJson(quotation->created.date())},
                    {"valid_till", dateJson(quotation->dueDate)},
                    {"excel", documentUrl(call, "workbook", quotation->id)}});
        rows.push_back(row);
    }
    return {{"quotations", pageOf(call, rows)}};
}

Json quotationDetails(const Call &call)
{
    const Sale &quotation = quotationWithId(call.shop, call.parameter("quotation_id"));
    Json details = detailsJson(call, quotation);
    details["transaction_date"] = dateJson(quotation.created.date());
    details["valid_till"] = dateJson(quotation.dueDate);
    details["items"] = arrayOf(quotation.lines, [&](const SaleLine &line) { return detailsLineJson(call, line); });
    return details;
}

// Decodes the file and makes one line of each row that is not blank, taking unit and list price
// from the item. The row "MED-001,10" becomes 10 of MED-001 at that item's current price, without
// a discount.
std::vector<SaleLine> linesOfCsv(const Shop &shop, const std::string &base64)
{
    QStringList rows = QString::fromUtf8(QByteArray::fromBase64(QByteArray::fromStdString(base64))).split('\n');
    // Trimming removes the carriage return of a file with Windows line ends, which would otherwise
    // fail the comparison. Only the end of the row is compared, so characters in front of the
    // heading do no harm. An empty file still splits into one empty row, which is refused here.
    if (!rows.takeFirst().trimmed().endsWith(csvHeading))
        throw Refusal{{"The file does not follow the template", "الملف لا يطابق القالب"}};
    std::vector<SaleLine> lines;
    for (const QString &row : rows) {
        // A file that ends in a line break leaves an empty last row.
        if (row.trimmed().isEmpty())
            continue;
        const QStringList cells = row.split(',');
        const Item &item = shop.items[cells[0].trimmed().toStdString()];
        lines.push_back(
            {.item = item.id, .unit = item.unit, .quantity = cells.value(1).toDouble(), .listRate = item.price});
    }
    return lines;
}

Cart cartOf(const Shop &shop, const Json &body)
{
    Cart cart{.customer = body["customer"],
              .discountPercent = body["grand_total_discount_percentage"],
              .discountValue = body["grand_total_discount_value"]};
    for (const Json &item : body["items"]) {
        // Unlike an invoice's, this rate is after the discount.
        const double discount = item["discount_amount"];
        // The cart holds the price before the discount and the discount separately, so the two are
        // added up again: a rate of 90 with a discount of 10 gives a list rate of 100.
        cart.lines.push_back({.id = textOf(item["row_id"]),
                              .item = item["item_code"],
                              .unit = item["uom"],
                              .quantity = item["quantity"],
                              .listRate = rounded(item["rate"].get<double>() + discount),
                              .discount = discount,
                              .offers = item["applied_offers"].get<std::vector<std::string>>(),
                              .isGift = item["is_given_item"],
                              .splitFrom = textOf(item["discounted_quantity_from"])});
    }
    // A client goes on sending the file along with the lines that came of it.
    if (cart.lines.empty() && !body["csv_file"].is_null())
        cart.lines = linesOfCsv(shop, body["csv_file"]);
    return cart;
}

Json validateQuotation(const Call &call)
{
    Shop &shop = call.shop;
    checkCurrency(shop, call.body["currency"]);
    // With a quotation_id the fresh draft is replaced whole by a copy of the stored quotation. The
    // shift is looked up in either case.
    Sale draft = startSale(shop, Sale::Kind::Quotation, shop.currentShift(call.body["shift"]));
    if (!call.body["quotation_id"].is_null())
        draft = quotationWithId(shop, call.body["quotation_id"]);
    // Has to come before pricing and saving, as a submitted quotation must keep its lines and
    // prices.
    if (draft.status == Sale::Status::Submitted)
        throw Refusal{{draft.id + " has been submitted", "تم اعتماد " + draft.id}};
    // Worked out anew on each call: without a valid_till, a draft validated on 1 March is valid
    // until 31 March, and validating it again later moves that date on.
    draft.dueDate =
        call.body["valid_till"].is_null() ? shop.today().addDays(daysValid) : dateOf(call.body["valid_till"]);
    // Works on the copy, so if pricing throws, the stored quotation is still as it was.
    price(shop, draft, cartOf(shop, call.body));
    const Sale &quotation = save(shop, draft);

    Json answer = pricedJson(call, quotation);
    answer["quotation_id"] = quotation.id;
    answer["excel"] = documentUrl(call, "workbook", quotation.id);
    // Counted up inside the lambda, which relies on arrayOf visiting the lines in order: the first
    // line gets idx 1.
    int position = 0;
    answer["items"] = arrayOf(quotation.lines, [&](const SaleLine &line) {
        Json item = pricedLineJson(call, quotation, line);
        item.update({{"idx", ++position},
                     {"row_id", line.id},
                     {"item_code", line.item},
                     {"applied_offers", line.offers},
                     {"serial_no", nullptr},
                     {"batch_no", nullptr}});
        return item;
    });
    return answer;
}

// Writes the status straight into the shop's record, without pricing again, so the quotation keeps
// the prices of its last validation. Submitting twice leaves the status as it is.
Json submitQuotation(const Call &call)
{
    Sale &quotation = quotationWithId(call.shop, call.body["quotation_id"]);
    quotation.status = Sale::Status::Submitted;
    return {{"quotation_id", quotation.id},
            {"pdf", documentUrl(call, "sale", quotation.id)},
            {"excel", documentUrl(call, "workbook", quotation.id)}};
}

Response itemsTemplate(const Call &)
{
    // The rows after the heading are samples in the form that linesOfCsv reads: item id, comma,
    // quantity.
    return attachment("text/csv", "quotation_template.csv", QByteArray(csvHeading) + "\r\nMED-001,10\r\nVIT-002,2\r\n");
}

} // namespace

Operations quotationOperations()
{
    using namespace shapes;
    // The two nullable ids are read through textOf in cartOf, unlike the other texts, which are
    // converted directly. A field made nullable here needs the same treatment there.
    const Shape line = object({{"idx", integer},
                               {"row_id", orNull(text)},
                               {"item_code", text},
                               {"quantity", real},
                               {"rate", real},
                               {"discount_amount", real},
                               {"uom", text},
                               {"is_given_item", boolean},
                               {"discounted_quantity_from", orNull(text)},
                               {"applied_offers", listOf(text)}});
    return {
        {.name = "search_quotations",
         .version = 2,
         .query = {{"pos_profile", text}, {"offset", integer}, {"count", integer}, {"search", orAbsent(text)}},
         .data = searchQuotations},
        {.name = "get_quotation_details", .version = 2, .query = {{"quotation_id", text}}, .data = quotationDetails},
        {.name = "validate_quotation",
         .verb = Verb::Post,
         .version = 4,
         .body = {{"shift", text},
                  {"quotation_id", orNull(text)},
                  {"customer", text},
                  {"timestamp", timestamp},
                  {"currency", text},
                  {"grand_total_discount_percentage", real},
                  {"grand_total_discount_value", real},
                  {"valid_till", orNull(date)},
                  {"items", listOf(line)},
                  {"csv_file", orNull(text)}},
         .data = validateQuotation},
        {.name = "submit_quotation", .verb = Verb::Post, .body = {{"quotation_id", text}}, .data = submitQuotation},
        {.name = "download_quotation_items_template", .version = 1, .response = itemsTemplate},
    };
}

} // namespace sandbox
