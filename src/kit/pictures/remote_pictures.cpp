/*
 * Downloads pictures and keeps their state in one map: an absent address was never requested or
 * has failed, an empty file URL means loading, and any other is ready.
 */
#include "kit/pictures/remote_pictures.h"

#include "core/controller.h"

#include <QDir>
#include <QImageReader>

RemotePictures::RemotePictures(QObject *parent, Download download) : QObject(parent), m_download(std::move(download)) {}

bool RemotePictures::isAddress(const QString &url)
{
    return QUrl::fromPercentEncoding(url.toUtf8()).contains('/');
}

void RemotePictures::request(const QString &url, const QString &fallbackFileName)
{
    if (isAddress(url) && m_directory.isValid() && !m_files.contains(url))
        startTask(fetch(url, fallbackFileName), owningController(this));
}

Task<> RemotePictures::fetch(QString url, QString fallbackFileName)
{
    // Entered before the download is awaited, so that a repeated request() finds the address
    // taken.
    m_files.insert(url, {});
    // The server may give two pictures the same file name.
    const QString directory = m_directory.filePath(QString::number(++m_downloadCount));
    QDir().mkpath(directory);

    const auto path = co_await m_download(url, directory, fallbackFileName);
    // A file that is no readable image counts as failed. Removing the entry lets a later request()
    // try again.
    if (path && QImageReader(*path).canRead())
        m_files.insert(url, QUrl::fromLocalFile(*path));
    else
        m_files.remove(url);
    emit finished(url);
}
