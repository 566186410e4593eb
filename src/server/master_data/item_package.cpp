#include "server/master_data/item_package.h"

#include "core/logging.h"
#include "server/master_data/master_data_pages.h"
#include "server/wire.h"

#include <zip.h>

namespace {

[[noreturn]] void fail(const std::string &reason)
{
    throw std::runtime_error("The item package cannot be read: " + reason);
}

} // namespace

ItemPackage::ItemPackage(const QString &path)
    : m_archive(zip_open(path.toUtf8().constData(), ZIP_RDONLY, nullptr), zip_discard)
{
    if (!m_archive)
        fail("it is not a ZIP file");
}

int ItemPackage::entryCount() const
{
    return static_cast<int>(zip_get_num_entries(m_archive.get(), 0));
}

std::vector<ItemOut> ItemPackage::readItems(int entry) const
{
    const QString name = QString::fromUtf8(zip_get_name(m_archive.get(), entry, 0));
    if (name.endsWith('/'))
        return {};

    const Logger logger = makeLogger("Master Data Loader");
    logger.info("Processing " + name);
    const QByteArray bytes = readBytes(entry);
    if (bytes.isEmpty()) {
        logger.error("Skipping empty file");
        return {};
    }

    const std::optional<Json> json = parseJson(bytes);
    if (!json)
        fail(name.toStdString() + " is not JSON");
    auto items = fromJson<std::vector<ItemOut>>(*json);
    logger.info(QString("Extracted %1 item(s)").arg(items.size()));
    return items;
}

QByteArray ItemPackage::readBytes(int entry) const
{
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t *)> file(zip_fopen_index(m_archive.get(), entry, 0),
                                                                  zip_fclose);
    if (!file)
        fail(zip_strerror(m_archive.get()));

    // Up to the end, where the checksum is tested, and not by the size that the entry claims.
    QByteArray bytes;
    std::vector<char> piece(256 * 1024);
    while (const zip_int64_t size = zip_fread(file.get(), piece.data(), piece.size())) {
        if (size < 0)
            fail(zip_file_strerror(file.get()));
        bytes.append(piece.data(), size);
    }
    return bytes;
}
