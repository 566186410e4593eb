// Reading the server's address as the user typed it.
#pragma once

#include <QUrl>

#include <optional>

// Its scheme, host and port only, the port left out when it is the scheme's default. Text without "://" means https.
// Absent for another scheme than http and https, and without a host.
std::optional<QUrl> parseSiteAddress(const QString &text);
