// Fetches a browser for a machine that has none: the ZIP archive that the deployment names, with its checksum.
#pragma once

#include "core/result.h"
#include "core/task.h"

#include <QUrl>

class ApiCalls;
struct DeploymentSettings;

// Takes the fraction that has arrived. It is not called for a download of unknown size.
using DownloadProgress = std::function<void(double)>;

class BrowserInstaller
{
public:
    BrowserInstaller(ApiCalls &calls, const DeploymentSettings &settings);

    // Gives the path of the executable. A failure leaves nothing in the directory.
    Task<Result<QString>> install(QString directory, DownloadProgress onProgress);

private:
    Task<> download(QString path, DownloadProgress onProgress);

    ApiCalls &m_calls;
    QUrl m_url;
    QByteArray m_sha256;
};
