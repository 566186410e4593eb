// Unpacks a downloaded browser.
#pragma once

#include <QString>

// Gives the executable's path within the directory. Writes plain files only, and none outside the directory. Blocks,
// and throws when it fails.
QString unpackBrowser(const QString &archivePath, const QString &directory);
