/*
 * Works out whether a sale meets an offer's terms, changes its lines or its whole discount
 * accordingly, and can reverse the changes to the lines. Pricing first strips the lines with
 * withoutOffers, then lets applyOffers work through the sale's appliedOffers in order. The marks
 * left on a line (its offer ids, splitFrom and isGift) are what the stripping relies on, so a new
 * kind of offer has to leave such marks too.
 */
#include "sandbox/shop/offers.h"

#include <cmath>

namespace sandbox {
namespace {

void discountItem(Sale &sale, const Offer &offer)
{
    for (SaleLine &line : sale.lines) {
        if (line.item == offer.item && !line.isFree()) {
            line.discount = rounded(line.listRate * offer.percent / 100);
            line.offers.push_back(offer.id);
        }
    }
}

void splitOffFreeQuantity(Shop &shop, Sale &sale, const Offer &offer)
{
    // Takes the first line that is large enough by itself; quantities of the same item on several
    // lines are not added together here.
    const auto paid = std::ranges::find_if(sale.lines, [&](const SaleLine &line) {
        return line.item == offer.item && line.quantity >= offer.minimumQuantity;
    });
    if (paid == sale.lines.end())
        return;
    SaleLine free = *paid;
    free.id = shop.nextId("LINE");
    // With a minimum of 3, a quantity of 7 gives floor(7 / 3) = 2 free and leaves 5 paid, so the
    // customer still receives 7.
    free.quantity = std::floor(paid->quantity / offer.minimumQuantity);
    free.discount = free.listRate;
    free.splitFrom = paid->id;
    free.offers = {offer.id};
    // Must come before push_back, which may reallocate the lines and invalidate the iterator.
    paid->quantity -= free.quantity;
    sale.lines.push_back(free);
}

void addGift(Shop &shop, Sale &sale, const Offer &offer)
{
    const Item &gift = shop.items[offer.gift];
    sale.lines.push_back({.id = shop.nextId("LINE"),
                          .item = gift.id,
                          .unit = gift.unit,
                          .quantity = 1,
                          .listRate = gift.price,
                          .discount = gift.price,
                          .offers = {offer.id},
                          .isGift = true});
}

} // namespace

bool qualifies(const Sale &sale, const Offer &offer)
{
    double quantity = 0;
    double amount = 0;
    for (const SaleLine &line : sale.lines) {
        // Gifts do not count towards the minimums, but split-off free quantities do. Amounts use
        // the list rate, so discounts do not lower them.
        if (!line.isGift && (offer.item.empty() || line.item == offer.item)) {
            quantity += line.quantity;
            amount += line.quantity * line.listRate;
        }
    }
    return !sale.isReturn && !offer.hasExpired && quantity > 0 && quantity >= offer.minimumQuantity
           && amount >= offer.minimumAmount;
}

std::vector<SaleLine> withoutOffers(const std::vector<SaleLine> &lines)
{
    std::vector<SaleLine> paid;
    for (SaleLine line : lines) {
        if (line.isFree())
            continue;
        // A discount is cleared only on a line that carries an offer id; one typed by hand on a
        // line without offers stays.
        if (!std::exchange(line.offers, {}).empty())
            line.discount = 0;
        paid.push_back(line);
    }
    // A second pass, because a free line may precede its paid line. It returns the split quantity,
    // so 5 paid and 2 free become 7 again.
    for (const SaleLine &line : lines) {
        if (line.splitFrom.empty())
            continue;
        // Lines that came from another document have ids that mean nothing here.
        auto origin = std::ranges::find(paid, line.splitFrom, &SaleLine::id);
        if (origin == paid.end())
            origin = std::ranges::find(paid, line.item, &SaleLine::item);
        if (origin != paid.end())
            origin->quantity += line.quantity;
    }
    return paid;
}

void applyOffers(Shop &shop, Sale &sale)
{
    // Eligibility is settled for all offers before the first is applied, so the changes one makes
    // cannot disqualify another.
    std::erase_if(sale.appliedOffers, [&](const std::string &id) { return !qualifies(sale, withId(shop.offers, id)); });
    for (const std::string &id : sale.appliedOffers) {
        const Offer &offer = withId(shop.offers, id);
        switch (offer.kind) {
        case Offer::Kind::ItemDiscount:
            discountItem(sale, offer);
            break;
        case Offer::Kind::FreeQuantity:
            splitOffFreeQuantity(shop, sale, offer);
            break;
        case Offer::Kind::Gift:
            addGift(shop, sale, offer);
            break;
        case Offer::Kind::InvoiceDiscount:
            sale.discountPercent = offer.percent;
            sale.isDiscountFromOffer = true;
            break;
        }
    }
}

} // namespace sandbox
