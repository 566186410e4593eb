/*
 * Keeps one database object per file name, created on first request, so references handed out stay
 * valid as long as the directory lives.
 */
#include "storage/database_directory.h"

#include "core/localizations.h"
#include "core/logging.h"
#include "core/prompts.h"
#include "storage/database.h"

#include <QDir>

DatabaseDirectory::DatabaseDirectory(QString path, Prompts &prompts) : m_path(std::move(path)), m_prompts(prompts)
{
    makeLogger("DB Path").info("Database directory: " + m_path);
}

// Defined here because deleting the map's databases needs the complete POSDatabase type, which the
// header only declares.
DatabaseDirectory::~DatabaseDirectory() = default;

POSDatabase &DatabaseDirectory::database(const QString &fileName)
{
    // An unknown name inserts a null pointer, filled below.
    auto &database = m_databases[fileName];
    if (!database) {
        database = std::make_unique<POSDatabase>(QDir(m_path).filePath(fileName), [this](const QString &reason) {
            m_prompts.showErrorDialog(valueOfFormat("database_open_failed", {reason.toHtmlEscaped()}));
        });
    }
    return *database;
}
