/*
 * Gathers texts from a cart line and formats its figures with the profile's discount limit for
 * display.
 */
#include "components/cart/editor/line_facts.h"

#include "core/localizations.h"
#include "core/money.h"
#include "domain/cart/cart_line.h"
#include "domain/profile/pos_profile_data.h"

LineFacts LineFacts::of(const CartLine &line, const POSProfileData &profile)
{
    // A missing picture or returned line becomes an empty string, as the fields are plain texts.
    return {.itemCode = line.id,
            .title = line.title,
            .itemGroup = line.itemGroup.title,
            .imageUrl = line.imageUrl.value_or(QString()),
            .stock = valueOfFormat("in_stock", {asShortest(line.quantity)}),
            .minimumSellingRate = asFixed(line.computeMaxDiscount(profile.maximumItemDiscountPercentage)),
            .returnedLineId = line.returnedLineId.value_or(QString()),
            .currencyId = line.currency.id,
            .currencyTitle = line.currency.title};
}
