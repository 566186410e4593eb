// Pictures on the server, each downloaded once into a temporary folder that vanishes with this object.
#pragma once

#include "core/result.h"
#include "core/task.h"

#include <QHash>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml/qqml.h>

// A member of a controller, which it keeps alive while a download runs.
class RemotePictures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    // Gives the path of the file that it wrote into the directory.
    using Download = std::function<Task<Result<QString>>(QString url, QString directory, QString fallbackFileName)>;

    RemotePictures(QObject *parent, Download download);

    // Only an address with a "/" in it names a picture on the server. Any other but none shows nothing at all, not
    // even a placeholder.
    Q_INVOKABLE bool isBlank(const QString &url) const { return !url.isEmpty() && !isAddress(url); }
    // Starts the download unless it runs or has succeeded.
    Q_INVOKABLE void request(const QString &url, const QString &fallbackFileName);
    Q_INVOKABLE bool isLoading(const QString &url) const { return m_files.contains(url) && m_files[url].isEmpty(); }
    // Empty while the download runs and after it has failed.
    Q_INVOKABLE QUrl fileOf(const QString &url) const { return m_files.value(url); }

signals:
    void finished(const QString &url);

private:
    static bool isAddress(const QString &url);
    Task<> fetch(QString url, QString fallbackFileName);

    Download m_download;
    QTemporaryDir m_directory;
    int m_downloadCount = 0;
    QHash<QString, QUrl> m_files;
};
