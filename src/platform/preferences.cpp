#include "platform/preferences.h"

#include <QDir>

#include <stdexcept>

Preferences::Preferences(const QString &directory)
    : m_path(QDir(directory).filePath("preferences.ini")), m_settings(std::in_place, m_path, QSettings::IniFormat)
{}

std::optional<QString> Preferences::text(const QString &key) const
{
    return m_settings->contains(key) ? std::optional(m_settings->value(key).toString()) : std::nullopt;
}

std::optional<bool> Preferences::flag(const QString &key) const
{
    return m_settings->contains(key) ? std::optional(m_settings->value(key).toBool()) : std::nullopt;
}

QStringList Preferences::texts(const QString &key) const
{
    return m_settings->value(key).toStringList();
}

void Preferences::set(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
    writeThrough();
}

void Preferences::remove(const QString &key)
{
    m_settings->remove(key);
    writeThrough();
}

void Preferences::writeThrough()
{
    m_settings->sync();
    if (m_settings->status() != QSettings::AccessError)
        return;
    // QSettings never forgets an error, which would fail every later write too.
    m_settings.emplace(m_path, QSettings::IniFormat);
    throw std::runtime_error("Cannot write " + m_path.toStdString());
}
