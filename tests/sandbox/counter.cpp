/*
 * Builds requests and hands them straight to the sandbox's dispatcher, which answers from the
 * test's own shop. line and cart start from a full set of default fields and lay the test's
 * changes over them; resent turns an answer into the next request, and checkout adds cash and
 * marks a request for submission. call, refusal and download go through send and differ in which
 * part of the answer they return.
 */
#include "counter.h"

#include "sandbox/operations/dispatch.h"

using sandbox::Json;

namespace {

// Works on a copy, so the caller's object stays as it was. Null stands for no changes and is
// skipped because update accepts only objects. A changed member is replaced whole, not merged.
Json changed(Json object, const Json &changes)
{
    if (!changes.is_null())
        object.update(changes);
    return object;
}

Json envelopeOf(const sandbox::Response &response)
{
    return Json::parse(response.body.toStdString())["message"];
}

} // namespace

sandbox::Response CounterTest::send(const std::string &operation, const Json &body)
{
    // An operation that starts with a slash is taken as a full path; otherwise it is a name, which
    // may bring its query along.
    const std::string address = operation.starts_with('/') ? operation : "/api/method/kivo_pos.api." + operation;
    const auto response = sandbox::dispatch(
        shop, {.verb = body.is_null() ? "GET" : "POST",
               .address = QByteArray::fromStdString(address),
               .headers = {{"Host", "shop"}, {"Authorization", QByteArray::fromStdString(shop.user("cashier").token)}},
               .body = QByteArray::fromStdString(body.is_null() ? "" : body.dump())});
    // Only a request without any response throws here. An error status is returned, since refusal
    // has to read its message.
    if (!response)
        throw std::runtime_error(response.error());
    return *response;
}

Json CounterTest::call(const std::string &operation, const Json &body)
{
    const sandbox::Response response = send(operation, body);
    if (response.status != 200)
        throw std::runtime_error(response.body.toStdString());
    return envelopeOf(response)["data"];
}

std::string CounterTest::refusal(const std::string &operation, const Json &body)
{
    return envelopeOf(send(operation, body))["message"];
}

QByteArray CounterTest::download(const std::string &url)
{
    // Drops the scheme and the host name, 11 characters, so that the rest starts with a slash and
    // send takes it as a path.
    return send(url.substr(std::string_view("http://shop").size())).body;
}

Json CounterTest::line(const std::string &item, double quantity, const Json &changes)
{
    const Json blank = Json::parse(R"({"line_number": 0, "total_applied_discount_value": 0.0, "serial_number": null,
        "batch_number": null, "uom": "Piece", "returned_line_id": null, "item_id": null,
        "discounted_quantity_from": null, "is_given_item": false, "invoice_offer_id": [], "picking_location": null})");
    // The rate is the shop's price at the time of this call, so a line made before a price change
    // keeps the old one. The changes come last and can override it.
    return changed(changed(blank, {{"id", item}, {"quantity", quantity}, {"rate", shop.items[item].price}}), changes);
}

Json CounterTest::cart(const std::vector<Json> &lines, const Json &changes)
{
    const Json blank = Json::parse(R"({"local_id": null, "invoice": null, "device_id": "till",
        "timestamp": "2026-01-02T03:04:05.000Z", "change_amount": 0.0, "currency": "SAR",
        "customer": "Walk-in Customer", "bypass_grand_total_discount_validations": true,
        "grand_total_discount_percentage": 0.0, "grand_total_discount_value": 0.0, "returned_invoice_id": null,
        "is_return": false, "payments": [], "is_submit": false, "is_ready_to_pay": false, "pdf_print_format": null,
        "sales_persons": [], "due_date": null, "sales_order": null, "return_reason": null,
        "request_prepayment": false, "request_approval": false, "is_credit_facility": false, "api_version": 18})");
    // Takes the shift that is open now, so workAt has to come before cart.
    return changed(changed(blank, {{"open_shift", shift}, {"items", lines}}), changes);
}

Json CounterTest::resent(Json request, const Json &answer)
{
    request["invoice"] = answer["invoice_id"];
    request["grand_total_discount_percentage"] = answer["additional_discount_percent"];
    // Discounts and quantities are sent without their sign, as is_return tells a return.
    request["grand_total_discount_value"] = std::abs(answer["discount_amount"].get<double>());
    request["items"].clear();
    for (const Json &item : answer["items"]) {
        // Fields that are neither set here nor copied below fall back to the defaults of line,
        // among them uom and serial_number.
        Json next =
            line(item["id"], std::abs(item["quantity"].get<double>()),
                 {{"rate", item["price_list_rate"]}, {"total_applied_discount_value", item["discount_amount"]}});
        for (const char *key :
             {"item_id", "discounted_quantity_from", "is_given_item", "invoice_offer_id", "returned_line_id"}) {
            next[key] = item[key];
        }
        request["items"].push_back(next);
    }
    return request;
}

Json CounterTest::checkout(Json request, double cash)
{
    // Adds to the payments the request already has, so a second checkout of its result would pay
    // twice.
    request["payments"].push_back({{"payment_method", "Cash"}, {"paid_amount", cash}});
    return changed(request, {{"local_id", "POS-1"}, {"is_submit", true}, {"is_ready_to_pay", true}});
}
