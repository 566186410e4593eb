/*
 * Keeps titles as rows that pair a language with an id: `set` writes one row, `get` looks one up
 * and, when it finds none, gives the id back as its title.
 */
#include "storage/translation_dao.h"

#include "storage/table.h"

namespace {

struct POSTranslationEntity : TitledItem
{
    QString languageKey;
};

const Table<POSTranslationEntity>
    translations("POSTranslationEntity",
                 {COLUMN(languageKey), {"translationKey", &TitledItem::id}, {"translationValue", &TitledItem::title}},
                 {.columns = {"languageKey", "translationKey"}});

} // namespace

TitledItem POSTranslationDAO::get(Connection &db, const QString &languageCode, const QString &id)
{
    const auto row = translations.selectOne(db, "WHERE languageKey = ?1 AND translationKey = ?2", languageCode, id);
    return {id, row ? row->title : id};
}

void POSTranslationDAO::set(Connection &db, const QString &languageCode, const TitledItem &item)
{
    // The braces fill the `TitledItem` base first and then `languageKey`, so they must keep the
    // struct's order.
    translations.save(db, {item, languageCode});
}
