// A ZIP file whose entries are JSON arrays of items. It is read in memory: no entry's name ever becomes a path.
#pragma once

#include "domain/master_data/item_out.h"

#include <memory>

struct zip;

// For one thread at a time. What cannot be read throws.
class ItemPackage
{
public:
    explicit ItemPackage(const QString &path);

    int entryCount() const;

    // Empty for a directory and for an empty file.
    std::vector<ItemOut> readItems(int entry) const;

private:
    QByteArray readBytes(int entry) const;

    std::unique_ptr<zip, void (*)(zip *)> m_archive;
};
