// What differs from one deployment to the next. docs/settings.md describes the file and the variables.
#pragma once

#include <QString>

// A host to open a TCP connection to, written "host" or "host:port".
struct ProbeAddress
{
    QString host;
    quint16 port = 53;

    static ProbeAddress parse(const QString &text);

    bool operator==(const ProbeAddress &) const = default;
};

struct DeploymentSettings
{
    // Empty for the system's application-support directory.
    QString dataDirectory;
    // Eight characters that all clients of a deployment share. Without them no supervisor code can be made or checked.
    QString totpPrefix;
    // A web host that is looked up for the first probe, the resolver that stands in for it, and the second resolver.
    ProbeAddress probeHost{"one.one.one.one"};
    ProbeAddress probePrimary{"1.1.1.1"};
    ProbeAddress probeSecondary{"8.8.8.8"};
    // The web site with the privacy policy and the terms. Empty for the server site.
    QString policySite;
    QString browserDownloadUrl;
    QString browserDownloadSha256;

    // Reads the INI file, which need not exist. An environment variable holds over the file.
    static DeploymentSettings load(const QString &filePath);
};
