/*
 * Decides whether a sale may go ahead, must wait for approval or is refused outright. findBlock()
 * gives nothing, a Block or a thrown Refusal for these, and requestApproval() writes a Block into
 * the sale. The rules run in a fixed order and the first that matches is the only one reported.
 * Once the sale's approval is set to approved, a further call passes it without looking at any
 * rule.
 */
#include "sandbox/shop/approvals.h"

#include "sandbox/shop/pricing.h"

namespace sandbox {
namespace {

std::optional<Block> findCreditBlock(const Shop &shop, const Profile &profile, const Sale &sale, double unpaid)
{
    const double limit = shop.customers[sale.customer].creditLimit;
    if (limit > 0) {
        // Reaching the limit exactly is allowed: with a limit of 500 and 450 owed, 50 more passes
        // and 51 needs approval.
        if (rounded(shop.totalUnpaid(sale.customer) + unpaid) <= limit)
            return std::nullopt;
        return Block{"POSProfile Credit Limit Exceeded",
                     {"This sale exceeds the customer's credit limit and needs approval.",
                      "تتجاوز هذه العملية الحد الائتماني للعميل وتحتاج إلى موافقة."}};
    }
    // A limit of 0 means that none is set, not that credit is free. The cash customer is refused
    // whatever the profile says.
    if (sale.customer == shop.cashCustomer || !profile.flag("require_approval_for_customers_with_no_credit_limit"))
        throw Refusal{{"This customer cannot buy on credit", "لا يمكن البيع بالآجل لهذا العميل"}};
    return Block{"Customer Has No Credit Limit",
                 {"The customer has no credit limit, so this sale needs approval.",
                  "ليس للعميل حد ائتماني، لذا تحتاج هذه العملية إلى موافقة."}};
}

} // namespace

std::optional<Block> findBlock(Shop &shop, const Sale &sale, double unpaid)
{
    if (sale.approval == approved)
        return std::nullopt;
    if (sale.approval == rejected)
        throw Refusal{{sale.id + " was rejected", "تم رفض " + sale.id}};

    const Profile &profile = shop.profile(sale.profile);
    // Returns are settled within this branch, so the discount, overdue and credit rules below
    // never apply to them.
    if (sale.isReturn) {
        if (sale.returnAgainst.empty() || (profile.cashes && !profile.flag("enable_return_policy")))
            return std::nullopt;
        return Block{"Return Policy",
                     {"The return was sent for approval. The cashier refunds it once it is approved.",
                      "أُرسل المرتجع للموافقة، ويصرف أمين الصندوق المبلغ بعد اعتماده."}};
    }

    const auto exceedsDiscount = [&](const SaleLine &line) {
        // A list rate of 50 with a maximum of 20 percent allows a discount of 10, and 10 itself
        // still passes. Lines with an offer are exempt.
        const double limit = line.listRate * maxDiscountPercent(shop.items[line.item], profile) / 100;
        return line.offers.empty() && rounded(line.discount) > rounded(limit);
    };
    if (profile.flag("require_approval_on_exceeding_discount_on_item")
        && std::ranges::any_of(sale.lines, exceedsDiscount)) {
        return Block{"Item Maximum Discount Exceeded",
                     {"An item's discount is above its limit and needs approval.",
                      "خصم أحد الأصناف يتجاوز الحد المسموح ويحتاج إلى موافقة."}};
    }

    const auto isOverdue = [&](const Sale &other) {
        return other.customer == sale.customer && other.isOverdue(shop.today());
    };
    if (profile.flag("require_approval_for_customers_with_overdue_invoices")
        && std::ranges::any_of(shop.sales, isOverdue)) {
        return Block{"Customer Overdue Exceeded",
                     {"The customer has overdue invoices, so this sale needs approval.",
                      "على العميل فواتير متأخرة، لذا تحتاج هذه العملية إلى موافقة."}};
    }
    // Credit comes last, and only matters when something is left unpaid.
    return unpaid > 0 ? findCreditBlock(shop, profile, sale, unpaid) : std::nullopt;
}

void requestApproval(Sale &sale, const Block &block)
{
    // Only the sale passed in is changed; storing it is up to the caller.
    sale.status = sale.isReturn ? Sale::Status::ReadyToPay : Sale::Status::Draft;
    sale.approval = waitingForApproval;
    sale.blockReason = block.reason;
}

} // namespace sandbox
