/*
 * Produces the files that a client can download: printed forms, a workbook and stored files. For a
 * PDF, a builder for each kind of record fills a Form with title, facts, table and totals, and
 * printed adds the letterhead and passes it to pdfOf. The workbook skips the Form and goes to
 * workbookOf as rows. The handlers return whole responses instead of JSON data, since each sets
 * its own content type.
 */
#include "sandbox/documents/archives.h"
#include "sandbox/documents/pdf.h"
#include "sandbox/operations/operation.h"

namespace sandbox {
namespace {

// Drops needless zeros, so 2.0 gives "2" and 2.5 gives "2.5"; at most six significant digits are
// kept.
std::string quantityText(double quantity)
{
    return QString::number(quantity).toStdString();
}

std::string timeText(const QDateTime &time)
{
    return time.toString("d MMM yyyy, HH:mm").toStdString();
}

// The id stands in for a name that the PDF's fonts cannot show.
std::string printable(const Wording &name, const std::string &id)
{
    const QString text = QString::fromStdString(name.english);
    // Characters outside Latin-1 do not survive the way there and back, so an Arabic name is
    // replaced by the id while "Café" is kept.
    return text == QString::fromLatin1(text.toLatin1()) ? name.english : id;
}

Form::Pairs factsOf(const Shop &shop, const Sale &sale)
{
    Form::Pairs facts = {{"Number", sale.id},
                         {"Date", timeText(sale.created)},
                         {"Customer", printable(shop.customers[sale.customer].name, sale.customer)},
                         {"Counter", sale.profile}};
    if (!sale.returnAgainst.empty())
        facts.emplace_back("Return of", sale.returnAgainst);
    return facts;
}

Form saleForm(const Shop &shop, const Sale &sale)
{
    // Quantities and totals take the sign of the sale: with a sign of -1, 2 pieces at 10 print as
    // -2 and a total of -20. The price, the line's discount and the outstanding amount are printed
    // as stored.
    const auto amount = [&](double value) { return amountText(sale.sign() * value); };
    // The kind is tested before isReturn, so only a sale that is neither quotation nor order can
    // be titled a credit note.
    Form form{.title = sale.kind == Sale::Kind::Quotation ? "Quotation"
                       : sale.kind == Sale::Kind::Order   ? "Sales order"
                       : sale.isReturn                    ? "Credit note"
                                                          : "Simplified tax invoice",
              .facts = factsOf(shop, sale),
              .table = {{"Item", "Quantity", "Price", "Discount", "Total"}},
              .totals = {{"Net", amount(sale.netTotal)}}};
    for (const SaleLine &line : sale.lines) {
        form.table.push_back({printable(shop.items[line.item].title, line.item),
                              quantityText(sale.sign() * line.quantity) + " " + line.unit, amountText(line.listRate),
                              amountText(line.discount), amount(line.quantity * line.rate())});
    }
    for (const auto &[tax, value] : sale.taxes)
        form.totals.emplace_back(tax, amount(value));
    // Negated because it lowers the total. Like the advance and the outstanding amount, it gets no
    // line when it is zero.
    if (sale.discount != 0)
        form.totals.emplace_back("Discount", amount(-sale.discount));
    form.totals.emplace_back("Total (" + shop.currency.id + ")", amount(sale.grandTotal));
    if (sale.advance != 0)
        form.totals.emplace_back("Advance", amount(sale.advance));
    for (const auto &[method, value] : sale.payments)
        form.totals.emplace_back(method, amount(value));
    if (sale.outstanding != 0)
        form.totals.emplace_back("Outstanding", amountText(sale.outstanding));
    return form;
}

// Serves both the pick slip and the delivery note, which differ in their title alone. It sets no
// totals, so nothing is printed below the table, and quantities carry no sign.
Form goodsForm(const Shop &shop, const Sale &sale, const std::string &title)
{
    Form form{
        .title = title, .facts = factsOf(shop, sale), .table = {{"Item", "Batch, serial", "Location", "Quantity"}}};
    for (const SaleLine &line : sale.lines) {
        const Item &item = shop.items[line.item];
        form.table.push_back({printable(item.title, item.id), line.batch + line.serial,
                              line.location.empty() ? item.location : line.location,
                              quantityText(line.quantity) + " " + line.unit});
    }
    return form;
}

// The shift is a copy, so nothing done to its amounts here reaches the shop's record.
Form shiftForm(Shop &shop, Shift shift)
{
    Form form{.title = "Shift report",
              .facts = {{"Shift", shift.id},
                        {"Counter", shift.profile},
                        {"Cashier", shop.user(shift.user).fullName},
                        {"Opened", timeText(shift.opened)},
                        {"Closed", timeText(shift.closed)}},
              .table = {{"Payment method", "Opening", "Expected", "Counted", "Difference"}}};
    Amounts expected = shop.expectedAmounts(shift);
    // Goes through the shop's payment methods, so each has a row even if the shift never used it.
    // Counting 95 where 100 was expected gives a difference of -5.
    for (const PaymentMethod &method : shop.paymentMethods) {
        const double counted = shift.closingAmounts[method.id];
        form.table.push_back({method.title.english, amountText(shift.openingAmounts[method.id]),
                              amountText(expected[method.id]), amountText(counted),
                              amountText(counted - expected[method.id])});
    }
    form.totals = {{"Bookings", std::to_string(std::ranges::count(shop.ledger, shift.id, &Booking::shift))},
                   {"Expected", amountText(sumOf(expected))},
                   {"Counted", amountText(sumOf(shift.closingAmounts))}};
    return form;
}

Form paymentForm(const Shop &shop, const PaymentEntry &entry)
{
    // The sign of the amount decides the title; zero counts as a payment.
    Form form{.title = entry.amount > 0 ? "Receipt voucher" : "Payment voucher",
              .facts = {{"Number", entry.id},
                        {"Date", timeText(entry.created)},
                        {"Customer", printable(shop.customers[entry.customer].name, entry.customer)},
                        {"Method", entry.method + " " + entry.reference}},
              .table = {{"Invoice", "Allocated"}},
              .totals = {{"Total (" + shop.currency.id + ")", amountText(entry.amount)}}};
    for (const auto &[invoice, amount] : entry.allocations)
        form.table.push_back({invoice, amountText(amount)});
    return form;
}

Form transferForm(const Shop &shop, const MaterialRequest &request)
{
    Form form{.title = "Material transfer",
              .facts = {{"Request", request.id},
                        {"Stock entry", request.stockEntry},
                        {"From", request.source},
                        {"To", request.target}},
              .table = {{"Item", "Location", "Quantity"}}};
    // Lists what was transferred, not what was requested. Before anything is transferred, the
    // table has its headings only.
    for (const RequestedItem &line : request.transferred)
        form.table.push_back(
            {printable(shop.items[line.item].title, line.item), line.location, quantityText(line.quantity)});
    return form;
}

Form statementForm(const Shop &shop, const Customer &customer, bool isUnpaidOnly)
{
    Form form{.title = isUnpaidOnly ? "Unpaid invoices" : "Statement of account",
              .facts = {{"Customer", printable(customer.name, customer.id)}, {"Date", timeText(shop.now())}},
              .table = {{"Invoice", "Date", "Total", "Outstanding"}},
              .totals = {{"Unpaid (" + shop.currency.id + ")", amountText(shop.totalUnpaid(customer.id))}}};
    for (const Sale &sale : shop.sales) {
        // Sales that are not booked are left out. Unpaid means any amount other than zero, so a
        // negative one is listed too.
        if (sale.isBooked() && sale.customer == customer.id && (!isUnpaidOnly || sale.outstanding != 0)) {
            form.table.push_back({sale.id, sale.created.toString("d MMM yyyy").toStdString(),
                                  amountText(sale.sign() * sale.grandTotal), amountText(sale.outstanding)});
        }
    }
    return form;
}

Form formOf(Shop &shop, const std::string &format, const std::string &id)
{
    if (format == "shift")
        return shiftForm(shop, withId(shop.shifts, id));
    if (format == "payment_entry")
        return paymentForm(shop, withId(shop.paymentEntries, id));
    if (format == "transfer")
        return transferForm(shop, withId(shop.materialRequests, id));
    if (format == "sale")
        return saleForm(shop, shop.sale(id));
    // Everything not matched above ends here. That relies on the list of formats in
    // documentOperations: one added there without a branch here would be printed as a delivery
    // note.
    return goodsForm(shop, shop.sale(id), format == "pick_slip" ? "Pick slip" : "Delivery note");
}

Response workbook(const Call &call, const Sale &sale)
{
    std::vector<SheetRow> rows = {{"Code", "Item", "Unit", "Quantity", "Rate", "Total"}};
    for (const SaleLine &line : sale.lines) {
        // Quantities and amounts stay numbers, so the cells can be calculated with; only the rate
        // and the line total are rounded.
        rows.push_back({line.item, call.say(call.shop.items[line.item].title), line.unit, line.quantity,
                        rounded(line.rate()), rounded(line.quantity * line.rate())});
    }
    // The empty cells keep the grand total in the sixth column, under "Total".
    rows.push_back({sale.id, "Grand total", "", "", "", sale.grandTotal});
    return {.headers = {{"Content-Type", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"}},
            .body = workbookOf(rows)};
}

Response printed(const Shop &shop, Form form, const std::string &company)
{
    form.company = company;
    // The middle dot belongs to Latin-1, so the PDF's fonts can show it.
    form.companyDetails = shop.warehouse + "  ·  VAT " + shop.vatNumber;
    return {.headers = {{"Content-Type", "application/pdf"}}, .body = pdfOf(form)};
}

Response document(const Call &call)
{
    Shop &shop = call.shop;
    // The workbook is the one format that is not a Form, so it must be taken out before formOf is
    // called.
    if (call.parameter("format") == "workbook")
        return workbook(call, shop.sale(call.parameter("name")));
    return printed(shop, formOf(shop, call.parameter("format"), call.parameter("name")), shop.company.english);
}

Response statement(const Call &call)
{
    using namespace shapes;
    const Shop &shop = call.shop;
    // The query's shape can only say that filters is text, so its content is checked here. Parsing
    // without exceptions turns broken JSON into a discarded value, which goes on to findMismatch
    // instead of throwing.
    const Json filters = Json::parse(call.parameter("filters"), nullptr, false);
    if (const auto mismatch =
            findMismatch(filters, object({{"customer", text}, {"company", orAbsent(text)}}), "filters"))
        throw Refusal{{*mismatch, *mismatch}};
    const Customer &customer = shop.customers[textOf(filters["customer"])];
    // A company in the filters changes the letterhead only; it does not narrow down the invoices.
    return printed(shop, statementForm(shop, customer, call.parameter("invoices") == "unpaid"),
                   filters.value("company", shop.company.english));
}

Response file(const Call &call)
{
    // Only the part after the last slash counts, so "/files/logo.svg" asks for "logo.svg".
    const std::string name = call.request.operation().section('/', -1).toStdString();
    if (!call.shop.files.contains(name))
        throw notFound(name);
    return {.headers = {{"Content-Type", name.ends_with(".svg") ? "image/svg+xml" : "application/octet-stream"}},
            .body = call.shop.files[name]};
}

} // namespace

Operations documentOperations()
{
    using namespace shapes;
    // The first two are marked as documents, so refusalBy words their refusals with
    // documentRefusal. The last name is a prefix that findOperation uses for every path beginning
    // with it, and its refusals use the ordinary envelope.
    return {
        {.name = "download_document",
         .query = {{"format",
                    oneOf({"sale", "pick_slip", "delivery_note", "shift", "payment_entry", "transfer", "workbook"})},
                   {"name", text}},
         .response = document,
         .isDocument = true},
        {.name = "customer_statement",
         .query = {{"invoices", oneOf({"all", "unpaid"})}, {"filters", text}},
         .response = statement,
         .isDocument = true},
        {.name = "/files/", .response = file},
    };
}

} // namespace sandbox
