/*
 * Gives a sample shop a past made of invoices, orders, quotations, sales held for approval and
 * material requests. draft() prices a list of items as a sale dated some days back. Invoices then
 * go through book(), and the other sales through save(), whose result is changed further to reach
 * the wanted state. Customers and items must already be in the shop, since everything here names
 * them by id.
 */
#include "sandbox/sample/pharmacy.h"

#include "sandbox/shop/approvals.h"
#include "sandbox/shop/booking.h"
#include "sandbox/shop/pricing.h"

namespace sandbox::sample {
namespace {

using Kind = Sale::Kind;
using Items = std::vector<RequestedItem>;

Sale draft(Shop &shop, Kind kind, int daysAgo, const std::string &customer, const Items &items)
{
    Cart cart{.customer = customer};
    for (const RequestedItem &wanted : items) {
        // The rate is the item's present price, however far back the sale is dated.
        const Item &item = shop.items[wanted.item];
        cart.lines.push_back({.item = item.id, .unit = item.unit, .quantity = wanted.quantity, .listRate = item.price});
    }
    // The shift is made up on the spot and is not opened in the shop.
    Sale sale = startSale(shop, kind, {.id = "SHIFT-00000", .profile = kind == Kind::Order ? salesDesk : mainCounter});
    sale.created = sale.created.addDays(-daysAgo);
    // Has to follow the change of the creation date. A sale from 75 days ago was due 45 days ago,
    // while one from 12 days ago is due in 18.
    sale.dueDate = sale.created.date().addDays(30);
    price(shop, sale, cart);
    return sale;
}

// Without a method it stays unpaid.
void addInvoice(Shop &shop, int daysAgo, const std::string &customer, const Items &items, const char *method = nullptr)
{
    const Sale sale = draft(shop, Kind::Invoice, daysAgo, customer, items);
    // Payment is either the whole total or nothing. The modification time is set back as well, or
    // an old invoice would seem to have been changed today.
    book(shop, sale, method ? Amounts{{method, sale.grandTotal}} : Amounts{}).modified = sale.created;
}

Sale &addOrder(Shop &shop, const std::string &customer, const Items &items)
{
    // Held by reference, so that the status, and what the callers set on the result, reach the
    // saved order and not a copy.
    Sale &order = save(shop, draft(shop, Kind::Order, 0, customer, items));
    order.status = Sale::Status::ReadyToPay;
    return order;
}

void addOrders(Shop &shop)
{
    addOrder(shop, noCreditCustomer, {{"MED-009", 1}, {"MED-019", 2}}).salesPerson = "SP-001";
    addOrder(shop, "CUST-00005", {{"DEV-005", 1}}).prepayment = prepaymentRequested;
    Sale &prepaid = addOrder(shop, "CUST-00007", {{"AID-006", 2}});
    prepaid.prepayment = prepaymentPaid;
    prepaid.advance = 50;
}

void addApprovals(Shop &shop)
{
    const auto block = [&](Kind kind, const char *customer, const Items &items, const char *approval) {
        Sale &sale = save(shop, draft(shop, kind, 1, customer, items));
        sale.isCreditFacility = kind == Kind::Order && sale.customer != overdueCustomer;
        // value() throws when nothing blocks the sale. A change to sample prices, limits or due
        // dates that lifts a block therefore stops the setup here instead of leaving an approval
        // without a reason.
        requestApproval(sale, findBlock(shop, sale, sale.grandTotal).value());
        // Comes after requestApproval(), so that the given outcome is the one that remains.
        sale.approval = approval;
    };
    // Gives each kind an approved, a rejected and a waiting sale; the line after the loop adds a
    // fourth order.
    for (const Kind kind : {Kind::Invoice, Kind::Order}) {
        block(kind, overdueCustomer, {{"MED-011", 2}}, approved);
        block(kind, overdueCustomer, {{"VIT-003", 3}}, rejected);
        block(kind, "CUST-00005", {{"DEV-004", 5}}, waitingForApproval);
    }
    block(Kind::Order, "CUST-00006", {{"VIT-002", 2}}, approved);
}

void addMaterialRequests(Shop &shop)
{
    // The return type must stay a reference: with a plain auto, the statuses set below would go to
    // a copy. Each result is used before the next add(), which could move the records.
    const auto add = [&](const std::string &source, const std::string &target, const Items &items) -> auto & {
        return shop.materialRequests.emplace_back(MaterialRequest{
            shop.nextId("MAT"), source, target, shop.today().addDays(-2), shop.today().addDays(1), items});
    };
    add(shop.warehouse, "Malaz Branch", {{paracetamol, 20}, {ibuprofen, 10}, {"CARE-004", 12}});
    add("Central Warehouse", shop.warehouse, {{naproxen, 30}, {"VIT-002", 24}}).transferStatus = "In Transit";
    add("Jeddah Branch", shop.warehouse, {{"DEV-005", 3}});
    add(shop.warehouse, "Jeddah Branch", {{"AID-006", 4}}).status = "Stopped";
    MaterialRequest &received = add("Central Warehouse", shop.warehouse, {{"BABY-002", 48}});
    received.status = "Received";
    received.transferStatus = "Completed";
}

} // namespace

void addHistory(Shop &shop)
{
    addInvoice(shop, 1, noCreditCustomer, {{"AID-002", 3}, {"CARE-004", 2}}, "Cash");
    // Invoices come before approvals for a reason: this unpaid one is 45 days past its due date
    // when findBlock() looks at the same customer.
    addInvoice(shop, 75, overdueCustomer, {{"MED-016", 3}, {"MED-015", 2}});
    addInvoice(shop, 12, companyCustomer, {{"DEV-004", 10}, {"AID-005", 20}});
    addInvoice(shop, 5, companyCustomer, {{"AID-004", 20}});
    addInvoice(shop, 3, creditCustomer, {{"VIT-002", 1}, {"MED-011", 1}, {"CARE-005", 2}}, "Card");
    addInvoice(shop, 2, walkIn, {{"BABY-002", 4}, {"BABY-003", 1}}, "Cash");
    addOrders(shop);
    addApprovals(shop);
    save(shop, draft(shop, Kind::Quotation, 4, companyCustomer, {{"AID-006", 5}, {"CARE-004", 24}})).status =
        Sale::Status::Submitted;
    save(shop, draft(shop, Kind::Quotation, 2, creditCustomer, {{"DEV-005", 1}})).status = Sale::Status::Submitted;
    addMaterialRequests(shop);
    // The ledger is for what clients book.
    shop.ledger.clear();
}

} // namespace sandbox::sample
