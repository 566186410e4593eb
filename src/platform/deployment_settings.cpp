/*
 * Reads the settings from an INI file, with an environment variable taking the place of the file's
 * value key by key, and splits probe addresses into host and port.
 */
#include "platform/deployment_settings.h"

#include <QSettings>
#include <QUrl>

ProbeAddress ProbeAddress::parse(const QString &text)
{
    // The slashes make QUrl read the text as host and port instead of a scheme: "resolver:8053"
    // gives port 8053, and "resolver" alone gets the default 53.
    const QUrl address("//" + text);
    // An IPv6 address without brackets is no authority, and has no port.
    if (!address.isValid())
        return {text};
    return {address.host(), static_cast<quint16>(address.port(ProbeAddress().port))};
}

DeploymentSettings DeploymentSettings::load(const QString &filePath)
{
    const QSettings file(filePath, QSettings::IniFormat);
    const auto text = [&](const QString &key) {
        // The key "data_dir" is looked for as DODORAV_DATA_DIR. A variable that is set but empty
        // still hides the file's value, which for a probe address brings back the built-in
        // default.
        return qEnvironmentVariable(qPrintable("DODORAV_" + key.toUpper()), file.value(key).toString());
    };
    const auto address = [&](const QString &key, const ProbeAddress &fallback) {
        return text(key).isEmpty() ? fallback : ProbeAddress::parse(text(key));
    };

    const DeploymentSettings defaults;
    return {
        .dataDirectory = text("data_dir"),
        .totpPrefix = text("totp_prefix"),
        .probeHost = address("probe_host", defaults.probeHost),
        .probePrimary = address("probe_primary", defaults.probePrimary),
        .probeSecondary = address("probe_secondary", defaults.probeSecondary),
        .policySite = text("policy_site"),
        .browserDownloadUrl = text("browser_url"),
        .browserDownloadSha256 = text("browser_sha256"),
    };
}
