// Finds item rows. It answers what `POSItemView` would, but asks the item table, because the view joins four tables
// without an index and multiplies their rows.
#pragma once

#include "domain/items/item_search.h"
#include "storage/digests_ahead.h"

#include <QMap>

class Connection;

namespace ItemSearchDAO {

// Leaves out the items whose batches have all expired by `today`, or none of whose serials is active.
std::vector<POSItem> search(Connection &db, ItemSearch search, const QString &today);

// Fills in the next part of the index of the searched texts. True once the index is complete.
bool prepareTexts(Connection &db);
// Checks the next of the indexes of texts kept from an earlier session against the rows. True once all are checked.
bool checkTexts(Connection &db, const DigestsAhead *ahead = nullptr);
// The digests of the rows that those checks read.
std::vector<DigestsAhead::Query> textsToCheck(Connection &db);
// The bytes that the index holds.
qint64 textsSize(Connection &db);

// For each of the items, in their order.
std::vector<MatchedFields> matchedFields(Connection &db, const QStringList &itemCodes,
                                         const std::vector<Filter> &filters, const QString &today);

// The template's items that have all these attribute values. An empty value asks for nothing.
std::vector<POSItem> variants(Connection &db, const QString &templateId, const QMap<QString, QString> &attributes,
                              int offset, int pageSize);

} // namespace ItemSearchDAO
