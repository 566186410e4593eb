#include "storage/schema/schema.h"

#include "storage/connection.h"

#include <QFile>

void Schema::bringUpToDate(Connection &db)
{
    if (db.value<int>("PRAGMA user_version") >= version)
        return;
    QFile script(":/storage/schema/schema.sql");
    script.open(QIODevice::ReadOnly);
    db.executeScript(script.readAll().toStdString());
    db.executeScript("PRAGMA user_version = " + std::to_string(version));
}
