// The name and the version numbers by which this client introduces itself.
#pragma once

#include <QString>

namespace ServiceConfiguration {

inline const QString clientName = QStringLiteral("DodoRAV");

// The build number.
QString clientVersion();

// major.minor.patch
QString clientSemanticVersion();

} // namespace ServiceConfiguration
