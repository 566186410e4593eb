// A program that stands in for a browser.
#pragma once

#include "core/files.h"

#include <QFile>

// Gives the path back.
inline QString shellScript(const QString &path, const QString &commands)
{
    writeFile(path, "#!/bin/sh\n" + commands.toUtf8() + '\n').value();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}
