// How the figures of an item read on its cards and panels.
#pragma once

#include "domain/items/item_search.h"

#include <QVariantMap>

// A stock item of which there is none. A service is never sold out.
bool isSoldOut(const POSItem &item);

// "5.0 in stock", whatever the quantity.
QString inStockText(const POSItem &item);

// What a view shows as `label` over `value`, cut at `lineLimit` lines unless that is 0.
QVariantMap labelledValue(const QString &label, const QString &value, int lineLimit = 0);
