// A ZIP file whose entries are JSON arrays of items. It is read in memory: no entry's name ever becomes a path.
#pragma once

#include "domain/master_data/item_out.h"

#include <memory>
#include <stdexcept>

struct zip;

// What an entry, and the whole package, may expand to. A real entry holds about 0.9 MB a thousand items, so these
// leave a catalogue many times larger than any shop's, while a small file that unpacks to gigabytes is refused early.
struct ItemPackageLimits
{
    qint64 entryBytes = qint64{32} << 20;
    qint64 packageBytes = qint64{1} << 30;
};

// A package that expands beyond its limits. Nothing of the entry that passed them is kept.
class ItemPackageTooLarge : public std::runtime_error
{
public:
    explicit ItemPackageTooLarge(qint64 limit);

    qint64 limit() const { return m_limit; }

private:
    qint64 m_limit;
};

// For one thread at a time. What cannot be read throws.
class ItemPackage
{
public:
    explicit ItemPackage(const QString &path, ItemPackageLimits limits = {});

    int entryCount() const;

    // Empty for a directory and for an empty file. The entry is decoded as it is read, and never held whole.
    std::vector<ItemOut> readItems(int entry);

private:
    std::unique_ptr<zip, void (*)(zip *)> m_archive;
    ItemPackageLimits m_limits;
    // All that the entries read so far expanded to.
    qint64 m_expandedBytes = 0;
};
