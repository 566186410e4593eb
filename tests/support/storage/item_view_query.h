// The item search asked of `POSItemView` in the plain way: the yardstick for the repository's results and its speed.
#pragma once

#include "domain/items/item_search.h"

class Connection;

// The codes of the page's items.
QStringList searchItemView(Connection &db, const ItemSearch &search, const QString &today);
