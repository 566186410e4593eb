/*
 * Works out an item's stock state and texts, and packs labelled values into maps for the views.
 */
#include "components/items/item_display.h"

#include "core/localizations.h"
#include "core/money.h"

bool isSoldOut(const POSItem &item)
{
    // A negative quantity counts as sold out too.
    return item.isStockItem && item.quantity <= 0;
}

QString inStockText(const POSItem &item)
{
    return valueOfFormat("in_stock", {asShortest(item.quantity)});
}

QVariantMap labelledValue(const QString &label, const QString &value, int lineLimit)
{
    return {{"label", label}, {"value", value}, {"lineLimit", lineLimit}};
}
