/*
 * Turns a client's cart into the lines, taxes and totals of a sale. For an ordinary cart, price
 * strips old offer effects, sets list rates from the shop's items, validates the lines, applies
 * the offers again and leaves the totals to addUp. A sale with returnAgainst set takes its lines
 * and discount from the original invoice instead and skips offers. Pricing changes the passed sale
 * in place; save is the separate step that stores it in the shop.
 */
#include "sandbox/shop/pricing.h"

#include "sandbox/shop/offers.h"
#include "sandbox/shop/returns.h"

#include <cmath>

namespace sandbox {
namespace {

void checkLine(const Shop &shop, const SaleLine &line)
{
    const Item &item = shop.items[line.item];
    item.factorOf(line.unit);
    if (item.isDisabled)
        throw Refusal{{item.id + " is no longer sold", "الصنف " + item.id + " موقوف"}};
    // A unit that the shop does not list may be sold in fractions.
    const bool isWhole = shop.units.contains(line.unit) && shop.units.at(line.unit);
    if (line.quantity <= 0 || (isWhole && line.quantity != std::floor(line.quantity)))
        throw Refusal{{"The quantity of " + item.id + " is not valid", "كمية الصنف " + item.id + " غير صالحة"}};
    // Rounding first tolerates a discount that is over the rate by less than half a hundredth,
    // such as 10.001 on 10.
    if (rounded(line.rate()) < 0)
        throw Refusal{{"The discount on " + item.id + " exceeds its price", "خصم الصنف " + item.id + " يتجاوز سعره"}};
    if (!line.location.empty())
        withId(shop.locations, line.location);
}

// Treats a sent rate as edited only if it matches neither the current price nor a former one, so a
// client with outdated prices is not taken for one whose user changed them. If the price rose from
// 10 to 12, a sent 10 becomes 12, while a sent 9 stays 9 where editing is allowed and becomes 12
// otherwise, for a unit factor of 1 and no separate batch price.
double listRateOf(const Item &item, const SaleLine &line, bool mayBeEdited)
{
    const double factor = item.factorOf(line.unit);
    const auto isSent = [&](double price) { return rounded(price * factor) == rounded(line.listRate); };
    const bool isEdited = !isSent(item.price) && std::ranges::none_of(item.formerPrices, isSent);
    return mayBeEdited && isEdited ? line.listRate : rounded(item.priceOf(line.batch) * factor);
}

// List rates are left out, so a price change in the shop does not by itself cost a sale its offers
// and approval.
bool asksForTheSame(const SaleLine &one, const SaleLine &other)
{
    return one.item == other.item && one.unit == other.unit && one.quantity == other.quantity
           && rounded(one.discount) == rounded(other.discount);
}

// Order details carry no batches or serials, so lines that come back without them get them again.
void restoreTracking(SaleLine &line, const std::vector<SaleLine> &earlier)
{
    // The item must match as well as the id, or a line reused for another item would inherit a
    // foreign batch.
    const auto same = std::ranges::find(earlier, line.id, &SaleLine::id);
    if (same == earlier.end() || same->item != line.item)
        return;
    if (line.batch.empty())
        line.batch = same->batch;
    if (line.serial.empty())
        line.serial = same->serial;
}

void nameLines(Shop &shop, std::vector<SaleLine> &lines)
{
    for (SaleLine &line : lines) {
        // Of two lines with the same id, the first is renamed; the count is then 1, so the last
        // keeps the id.
        if (line.id.empty() || std::ranges::count(lines, line.id, &SaleLine::id) > 1)
            line.id = shop.nextId("LINE");
    }
}

void addUp(const Shop &shop, Sale &sale, double discountValue)
{
    sale.taxes.clear();
    double total = 0;
    for (const SaleLine &line : sale.lines) {
        const Item &item = shop.items[line.item];
        double included = 0;
        for (const Tax &tax : shop.taxes)
            included += tax.isIncluded ? taxRate(item, tax) : 0;
        const double amount = rounded(line.quantity * line.rate());
        total += amount;
        // Amounts contain the included taxes, so dividing by 100 plus their rates finds the tax on
        // the net price. At 15% included, 115 holds 115 * 15 / 115 = 15. A further 5% that is not
        // included also comes from the net 100: 115 * 5 / 115 = 5.
        for (const Tax &tax : shop.taxes)
            sale.taxes[tax.id] += amount * taxRate(item, tax) / (100 + included);
    }
    // Each tax is rounded once over the whole sale rather than per line. Only taxes not yet in the
    // prices raise the total.
    for (auto &[id, amount] : sale.taxes) {
        amount = rounded(amount);
        total += withId(shop.taxes, id).isIncluded ? 0 : amount;
    }

    sale.total = rounded(total);
    sale.netTotal = rounded(sale.total - sumOf(sale.taxes));
    // A value becomes a percentage only if none is set: 20 off a total of 200 gives 10%. The check
    // on total avoids dividing by zero.
    if (sale.discountPercent == 0 && sale.total > 0)
        sale.discountPercent = discountValue / sale.total * 100;
    if (sale.discountPercent < 0 || sale.discountPercent > 100)
        throw Refusal{{"The discount must lie between 0 and 100%", "يجب أن يكون الخصم بين 0 و100%"}};
    sale.discount = rounded(sale.total * sale.discountPercent / 100);
    sale.grandTotal = rounded(sale.total - sale.discount);
}

void priceReturn(Shop &shop, Sale &sale, Cart cart)
{
    const Sale &invoice = shop.sale(sale.returnAgainst);
    if (cart.customer != invoice.customer)
        throw Refusal{{invoice.id + " belongs to another customer", "الفاتورة " + invoice.id + " تخص عميلاً آخر"}};
    // Replaces the client's lines with copies of the sold ones, so rates and discounts sent with a
    // return have no effect.
    cart.lines = returnedLines(shop, invoice, cart.lines);
    cart.discountPercent = invoice.discountPercent;
    // Otherwise a sent value would count whenever the invoice had no percentage.
    cart.discountValue = 0;
    // Has to precede priceAsSold, which overwrites the earlier lines.
    if (!std::ranges::equal(cart.lines, sale.lines, asksForTheSame))
        sale.approval.clear();
    priceAsSold(shop, sale, cart);
}

} // namespace

Sale startSale(const Shop &shop, Sale::Kind kind, const Shift &shift)
{
    return {.kind = kind, .profile = shift.profile, .shift = shift.id, .created = shop.now(), .dueDate = shop.today()};
}

// An empty id marks a new sale. The returned reference is to the stored sale, and since sales is a
// deque, appending more sales leaves it valid.
Sale &save(Shop &shop, Sale sale)
{
    sale.modified = shop.now();
    if (!sale.id.empty()) {
        Sale &stored = shop.sale(sale.id);
        return stored = std::move(sale);
    }
    sale.id = shop.nextId(sale.kind == Sale::Kind::Order       ? "SO"
                          : sale.kind == Sale::Kind::Quotation ? "QTN"
                          : sale.isReturn                      ? "SRET"
                                                               : "SINV");
    return shop.sales.emplace_back(std::move(sale));
}

void price(Shop &shop, Sale &sale, const Cart &cart)
{
    if (!sale.returnAgainst.empty())
        return priceReturn(shop, sale, cart);
    if (shop.customers[cart.customer].isDisabled)
        throw Refusal{{"The customer " + cart.customer + " is disabled", "العميل " + cart.customer + " موقوف"}};

    std::vector<SaleLine> lines = withoutOffers(cart.lines);
    if (lines.empty())
        throw Refusal{{"There are no items", "لا توجد أصناف"}};
    const bool mayEditRates =
        shop.profile(sale.profile)
            .flag(sale.isReturn ? "allow_item_rate_edit_on_return_item" : "allow_item_rate_edit_on_sales");
    for (SaleLine &line : lines) {
        // The batch has to be restored before the list rate is looked up, because it can decide
        // the price, and checkLine in turn needs that rate.
        restoreTracking(line, sale.lines);
        line.listRate = listRateOf(shop.items[line.item], line, mayEditRates);
        checkLine(shop, line);
    }
    // Ids must be settled before offers are applied, as a free line records its paid line's id in
    // splitFrom.
    nameLines(shop, lines);

    // The stored lines are stripped as well, so that both sides are compared without offer
    // effects. The order of the lines matters.
    if (cart.customer != sale.customer || !std::ranges::equal(lines, withoutOffers(sale.lines), asksForTheSame)) {
        sale.appliedOffers.clear();
        sale.approval.clear();
    }
    // A client sends an offer's discount back as if its user had typed it.
    const bool isEcho = std::exchange(sale.isDiscountFromOffer, false) && cart.discountPercent == sale.discountPercent;
    sale.customer = cart.customer;
    sale.lines = lines;
    // An echoed discount is dropped so that it lasts only if applyOffers grants it again.
    sale.discountPercent = isEcho ? 0 : cart.discountPercent;
    applyOffers(shop, sale);
    addUp(shop, sale, isEcho ? 0 : cart.discountValue);
}

// Neither checks the lines nor applies offers. An unknown customer is refused by the lookup.
void priceAsSold(Shop &shop, Sale &sale, const Cart &cart)
{
    sale.customer = shop.customers[cart.customer].id;
    sale.lines = cart.lines;
    sale.discountPercent = cart.discountPercent;
    nameLines(shop, sale.lines);
    addUp(shop, sale, cart.discountValue);
}

double taxRate(const Item &item, const Tax &tax)
{
    // An item's own rate wins even when it is 0.
    return item.taxRates.contains(tax.id) ? item.taxRates.at(tax.id) : tax.rate;
}

double maxDiscountPercent(const Item &item, const Profile &profile)
{
    const double limit = profile.number("maximum_item_discount_percentage");
    // A limit of 0 or less means that the profile sets none. Otherwise the stricter one counts: 20
    // for the item and 15 for the profile give 15.
    return limit > 0 ? std::min(item.maxDiscountPercent, limit) : item.maxDiscountPercent;
}

} // namespace sandbox
