/*
 * Decides whether a sale may be stored. The payments must suit the type of sale and the customer's
 * credit, the discount must stay within its limit, and a return must hold no restricted item,
 * though a right can lift the last two. Each check answers with nothing when the sale passes, or
 * else with the error to show. The payment check only compares amounts, while the limit checks may
 * suspend to ask for the right, and a discount that is let through is remembered on the sale.
 */
#include "components/sale/checkout/checkout_checks.h"

#include "core/localizations.h"
#include "core/money.h"
#include "services/rights/rights_checker.h"
#include "services/sale/sales_transaction_view_model.h"

namespace {

Task<ValidationError> checkDiscount(SalePtr sale, RightsChecker *rights)
{
    const double discount = toPrecision(sale->cart.discountValue());
    const double limit = sale->computeMaxDiscount();
    const double approved = toPrecision(sale->approvedDiscountValue);
    // A limit of zero or less means that there is none. With a limit of 10 and 15 approved
    // earlier, a discount of 12 or 15 passes without asking again, and 16 asks.
    if (limit <= 0 || discount <= std::max(limit, approved))
        co_return std::nullopt;

    if (!co_await rights->checkTOTPFeature(AppFeatures::exceedLimits)) {
        const QString currency = sale->profileData().currency.title.toHtmlEscaped();
        co_return valueOfFormat("exceeded_max_discount", {asAmount(approved != 0 ? approved : limit, currency)});
    }
    sale->discountApproved = true;
    sale->approvedDiscountValue = discount;
    co_return std::nullopt;
}

} // namespace

ValidationError checkPayments(const SalesTransactionViewModel &sale, TransactionType type)
{
    const double shortfall = sale.totalUnpaidAmount();
    const bool isNegative = std::ranges::any_of(sale.payments(), [](const auto &method) { return method.amount < 0; });
    // One negative amount fails the sale even where another payment balances it, as 120 and -20
    // would for a total of 100.
    if (isNegative || shortfall < 0)
        return valueOf("invalid_amount");
    if (shortfall == 0 || type != TransactionType::Sales)
        return std::nullopt;
    if (!sale.profileData().allowPartialPayment)
        return valueOf("short_paid_amount");
    // Only a sale with a shortfall that the profile allows gets here. With a limit of 500, a
    // shortfall of 500 still passes and 501 does not.
    if (const double limit = sale.customerBalance->companyCreditLimit; Money(shortfall) > Money(limit))
        return valueOfFormat("exceeded_credit_limit_format", {asFixed(shortfall), asFixed(limit)});
    return std::nullopt;
}

bool hasRestrictedItem(const SalesTransactionViewModel &sale)
{
    const auto &groups = sale.profileData().itemGroupsRestrictedInReturn;
    return std::ranges::any_of(sale.cart.lines(), [&](const CartLinePtr &line) {
        return std::ranges::find(groups, line->itemGroup.id, &TitledItem::id) != groups.end();
    });
}

Task<ValidationError> checkLimits(SalePtr sale, TransactionType type, RightsChecker *rights)
{
    if (auto error = co_await checkDiscount(sale, rights))
        co_return error;
    const bool isRestricted = type == TransactionType::Returns && hasRestrictedItem(*sale);
    // The right is asked for only when a return holds a restricted item, because the condition
    // stops at its first false part.
    if (isRestricted && !co_await rights->checkTOTPFeature(AppFeatures::exceedLimits))
        co_return valueOf("returning_item_is_restricted");
    co_return std::nullopt;
}
