#include "platform/preferences.h"

#include <QDir>
#include <QSettings>

#include <stdexcept>

namespace {

// A QSettings never forgets an error, so each operation has its own. They share one cached copy of the file.
QSettings settingsAt(const QString &path)
{
    return {path, QSettings::IniFormat};
}

void writeThrough(QSettings &settings)
{
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        throw std::runtime_error("Cannot write " + settings.fileName().toStdString());
}

} // namespace

Preferences::Preferences(const QString &directory) : m_path(QDir(directory).filePath("preferences.ini")) {}

std::optional<QVariant> Preferences::get(const QString &key) const
{
    const QSettings settings = settingsAt(m_path);
    return settings.contains(key) ? std::optional(settings.value(key)) : std::nullopt;
}

void Preferences::set(const QString &key, const QVariant &value)
{
    QSettings settings = settingsAt(m_path);
    settings.setValue(key, value);
    writeThrough(settings);
}

void Preferences::remove(const QString &key)
{
    QSettings settings = settingsAt(m_path);
    settings.remove(key);
    writeThrough(settings);
}
