/*
 * Unpacks a ZIP archive through libzip, entry by entry, and remembers the first file that bears a
 * known browser's name. Each name gets forward slashes, is checked to stay inside the directory
 * and only then is joined to it and written. Failures leave as exceptions through fail(), with the
 * files written so far still on the disk, so the caller should pass a directory it can discard.
 */
#include "printing/browser/browser_archive.h"

#include <QDir>

#include <zip.h>

namespace {

const QStringList executableNames{"chrome", "chrome-headless-shell", "chromium", "headless_shell", "msedge"};

[[noreturn]] void fail(const QString &reason)
{
    throw std::runtime_error(reason.toStdString());
}

bool staysInside(const QString &name)
{
    // Expects forward slashes only. A ".." counts as a whole part of the path: "a/../b" is
    // refused, while "a..b" passes.
    return !name.startsWith('/') && !name.contains(':') && !name.split('/').contains("..");
}

void extract(zip_t *archive, zip_uint64_t index, const QString &path)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry)
        fail(zip_strerror(archive));
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(path + " could not be written");

    QByteArray buffer(1 << 20, Qt::Uninitialized);
    // Zero ends the loop at the end of the entry; an error is negative, which counts as true and
    // so reaches the check below.
    while (const qint64 size = zip_fread(entry.get(), buffer.data(), static_cast<zip_uint64_t>(buffer.size()))) {
        if (size < 0)
            fail(zip_file_strerror(entry.get()));
        if (file.write(buffer.constData(), size) != size)
            fail(file.errorString());
    }
    // The browser starts helper programs of its own, and not every archive records which files those are.
    file.setPermissions(file.permissions() | QFile::ExeOwner);
}

} // namespace

QString unpackBrowser(const QString &archivePath, const QString &directory)
{
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(archivePath.toUtf8(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive)
        fail("The download is not a ZIP archive");

    QString executable;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        const QString name = QString(zip_get_name(archive.get(), index, 0)).replace('\\', '/');
        if (!staysInside(name))
            fail("The archive's entry " + name + " lies outside of it");
        if (name.endsWith('/'))
            continue;
        extract(archive.get(), index, QDir(directory).filePath(name));
        // From "x/chrome.exe" this compares "chrome".
        if (executable.isEmpty() && executableNames.contains(name.section('/', -1).remove(".exe")))
            executable = name;
    }
    if (executable.isEmpty())
        fail("The archive holds no browser");
    return executable;
}
