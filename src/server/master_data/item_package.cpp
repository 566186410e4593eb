/*
 * Reads items out of a ZIP package, one entry at a time, while bounding how far it may expand.
 * ItemPackage opens the archive; readItems() wraps an entry in EntryText, whose underflow()
 * decompresses it piece by piece for the JSON reader, which hands over one array element at a
 * time. Each EntryText adds to the package's shared byte count, which is never reset, so reading
 * an entry twice counts it twice.
 */
#include "server/master_data/item_package.h"

#include "core/logging.h"
#include "server/master_data/master_data_pages.h"
#include "server/wire.h"

#include <zip.h>

#include <streambuf>

namespace {

[[noreturn]] void fail(const std::string &reason)
{
    throw std::runtime_error("The item package cannot be read: " + reason);
}

// An entry's text as it is decompressed, up to its end, where the checksum is tested, and not by the size that the
// entry claims. Throws ItemPackageTooLarge as soon as the entry or the package passes its limit.
class EntryText : public std::streambuf
{
public:
    EntryText(zip *archive, int entry, const ItemPackageLimits &limits, qint64 &packageBytes)
        : m_file(zip_fopen_index(archive, entry, 0), zip_fclose), m_limits(limits), m_packageBytes(packageBytes)
    {
        // The message comes from the archive, as there is no open file to ask. The null handle is
        // not closed, since unique_ptr skips its deleter for null.
        if (!m_file)
            fail(zip_strerror(archive));
    }

protected:
    int_type underflow() override
    {
        const zip_int64_t size = zip_fread(m_file.get(), m_piece.data(), m_piece.size());
        // Tested before the sums, as a failure is reported as a negative size. A wrong checksum
        // also shows up here, on the read that reaches the entry's end.
        if (size < 0)
            fail(zip_file_strerror(m_file.get()));
        m_entryBytes += size;
        m_packageBytes += size;
        // Counted before the piece is handed on, so at most one piece beyond the limit is ever
        // decompressed. Exactly the limit still passes: 33554432 bytes are allowed, one more
        // throws. When both limits are passed, the entry's is the one reported.
        if (m_entryBytes > m_limits.entryBytes)
            throw ItemPackageTooLarge(m_limits.entryBytes);
        if (m_packageBytes > m_limits.packageBytes)
            throw ItemPackageTooLarge(m_limits.packageBytes);
        if (size == 0)
            return traits_type::eof();
        setg(m_piece.data(), m_piece.data(), m_piece.data() + size);
        // to_int_type keeps a byte of 0xFF distinct from eof. The byte is only shown, not
        // consumed, as underflow() requires.
        return traits_type::to_int_type(m_piece.front());
    }

private:
    std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> m_file;
    const ItemPackageLimits &m_limits;
    // Refers to ItemPackage::m_expandedBytes, so the total outlasts this object.
    qint64 &m_packageBytes;
    qint64 m_entryBytes = 0;
    std::vector<char> m_piece = std::vector<char>(256 * 1024);
};

} // namespace

ItemPackageTooLarge::ItemPackageTooLarge(qint64 limit)
    : std::runtime_error("The item package expands to more than " + std::to_string(limit) + " bytes"), m_limit(limit)
{}

// Closes with zip_discard, which writes nothing back. No error code is asked for, so one message
// stands for every failure to open.
ItemPackage::ItemPackage(const QString &path, ItemPackageLimits limits)
    : m_archive(zip_open(path.toUtf8().constData(), ZIP_RDONLY, nullptr), zip_discard), m_limits(limits)
{
    if (!m_archive)
        fail("it is not a ZIP file");
}

// Includes directories, so valid arguments of readItems() run from 0 to this count less one, and
// some of them give no items.
int ItemPackage::entryCount() const
{
    return static_cast<int>(zip_get_num_entries(m_archive.get(), 0));
}

std::vector<ItemOut> ItemPackage::readItems(int entry)
{
    // The name serves only to spot a directory and for messages. An index outside the archive
    // gives a null name, and opening the entry then throws.
    const QString name = QString::fromUtf8(zip_get_name(m_archive.get(), entry, 0));
    if (name.endsWith('/'))
        return {};

    const Logger logger = makeLogger("Master Data Loader");
    logger.info("Processing " + name);
    EntryText text(m_archive.get(), entry, m_limits, m_expandedBytes);
    // sgetc() peeks without consuming, so the JSON reader still gets the first byte.
    if (text.sgetc() == EntryText::traits_type::eof()) {
        logger.error("Skipping empty file");
        return {};
    }

    std::vector<ItemOut> items;
    const auto readItem = [&](Json element) {
        try {
            // The item is added first and filled in place, so the failing element is the last one:
            // an error in the third finds three items and is prefixed with [2]. Rethrowing drops
            // the whole vector, so no partial list is returned.
            readWire(element, items.emplace_back());
        } catch (WireError &error) {
            error.prepend('[' + std::to_string(items.size() - 1) + ']');
            throw;
        }
    };
    if (!readJsonArray(text, readItem))
        fail(name.toStdString() + " is not a JSON array");
    logger.info(QString("Extracted %1 item(s)").arg(items.size()));
    return items;
}
