// Keeps a name that came from outside from reaching beyond the directory that it is joined to.
#pragma once

#include <QString>

// The name's last component, in a form that every file system takes as a plain, visible file. Never empty.
QString safeFileName(const QString &name);
