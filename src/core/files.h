// Reading and writing a small file in one go. A failure is given in the operating system's words.
#pragma once

#include "core/result.h"

#include <QByteArray>

Result<QByteArray> readFile(const QString &path);

// A file of that name is replaced only once all bytes are written.
Result<> writeFile(const QString &path, const QByteArray &bytes);
