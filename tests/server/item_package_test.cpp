/*
 * Builds a small zip of JSON item lists and reads it back entry by entry through ItemPackage. The
 * tests check the size limits at the exact byte and one byte below, and that a damaged entry is
 * named in the error. A test that needs other content changes the shared entries first and then
 * calls package(), which writes the archive anew.
 */
#include "core/files.h"
#include "core/lists.h"
#include "sandbox/documents/archives.h"
#include "server/master_data/item_package.h"
#include "server/master_data/master_data_pages.h"
#include "server/wire.h"
#include "support/base/testing.h"

#include <QTemporaryDir>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Items whose ids are all as long, so that each entry expands to as many bytes.
std::string itemsFrom(int first)
{
    Json items = Json::array();
    // Padding to three digits gives I-001 to I-003 for 1, and I-004 to I-006 for 4, so both lists
    // have the same length.
    for (int id = first; id < first + 3; ++id)
        items.push_back(toJson(ItemOut{.id = QString("I-%1").arg(id, 3, 10, QChar('0')), .title = "Item"}));
    return items.dump();
}

class ItemPackageTest : public testing::Test
{
protected:
    ItemPackage package(ItemPackageLimits limits = {})
    {
        const QString path = folder.filePath("items.zip");
        EXPECT_TRUE(writeFile(path, sandbox::zipOf(entries)));
        return ItemPackage(path, limits);
    }

    // The ids of each entry, until one is refused.
    static std::vector<std::vector<QString>> idsOf(ItemPackage &package)
    {
        std::vector<std::vector<QString>> ids;
        for (int entry = 0; entry < package.entryCount(); ++entry)
            ids.push_back(mapL(package.readItems(entry), &ItemOut::id));
        return ids;
    }

    QTemporaryDir folder;
    std::vector<sandbox::ArchiveEntry> entries{
        {"folder/", ""}, {"a.json", itemsFrom(1)}, {"empty.json", ""}, {"b.json", itemsFrom(4)}};
    // Must stay below entries, because members are initialised in the order of their declaration
    // and this one reads the second entry.
    const qint64 entryBytes = qint64(entries[1].content.size());
};

} // namespace

TEST_F(ItemPackageTest, IsReadEntryByEntryUpToWhatAnEntryAndThePackageMayExpandTo)
{
    auto whole = package();
    EXPECT_THAT(idsOf(whole), ElementsAre(IsEmpty(), ElementsAre("I-001", "I-002", "I-003"), IsEmpty(),
                                          ElementsAre("I-004", "I-005", "I-006")));
    // The limits are inclusive. Entries 1 and 3 expand to entryBytes each and the other two to
    // nothing, so the package needs exactly twice entryBytes.
    auto atTheLimits = package({.entryBytes = entryBytes, .packageBytes = 2 * entryBytes});
    EXPECT_EQ(idsOf(atTheLimits).size(), 4);

    // Each case holds the limits, the index of the entry refused and the limit that the exception
    // reports. One byte less per entry already stops entry 1, while one byte less per package lets
    // entry 1 through and stops entry 3.
    const std::vector<std::tuple<ItemPackageLimits, int, qint64>> refusals{
        {{.entryBytes = entryBytes - 1}, 1, entryBytes - 1},
        {{.packageBytes = 2 * entryBytes - 1}, 3, 2 * entryBytes - 1},
    };
    for (const auto &[limits, refusedEntry, limit] : refusals) {
        auto limited = package(limits);
        // These reads stand outside the try block, so a refusal that comes too early fails the
        // test.
        for (int entry = 0; entry < refusedEntry; ++entry)
            limited.readItems(entry);
        try {
            limited.readItems(refusedEntry);
            ADD_FAILURE() << "entry " << refusedEntry << " was read";
        } catch (const ItemPackageTooLarge &refused) {
            EXPECT_EQ(refused.limit(), limit);
        }
    }
}

TEST_F(ItemPackageTest, AnEntryThatIsNotAListOfItemsSaysWhere)
{
    // The second case strips the outer brackets of a good list and appends a 3 after its three
    // items. The bad element therefore has index 3, which is the "[3]" expected in the message.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"id": "A"})", "b.json is not a JSON array"},
        {"[" + itemsFrom(1).substr(1, itemsFrom(1).size() - 2) + ", 3]", "\"[3]\""},
        {itemsFrom(1) + "]", "b.json is not a JSON array"},
    };
    for (const auto &[content, fault] : cases) {
        entries[3].content = content;
        auto damaged = package();
        // Damage in one entry leaves the others readable.
        EXPECT_EQ(damaged.readItems(1).size(), 3);
        EXPECT_THAT([&] { damaged.readItems(3); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(fault)));
    }
}
