// The titles, language by language, of the ids that stored sales and shifts refer to.
#pragma once

#include "core/titled_item.h"

class Connection;

namespace POSTranslationDAO {

// An id without a title in that language is its own title.
TitledItem get(Connection &db, const QString &languageCode, const QString &id);
void set(Connection &db, const QString &languageCode, const TitledItem &item);

} // namespace POSTranslationDAO
