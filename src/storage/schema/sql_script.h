// The SQL files of this folder, which are embedded in the program.
#pragma once

#include "storage/statement.h"

#include <QFile>

inline std::string readSqlScript(const QString &fileName)
{
    QFile file(":/storage/schema/" + fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw DatabaseError("The program lacks " + fileName.toStdString());
    return file.readAll().toStdString();
}
