// The plain key-value store, written through to a file. Nothing secret belongs here.
#pragma once

#include <QSettings>
#include <QStringList>

#include <optional>

class Preferences
{
public:
    explicit Preferences(const QString &directory);

    std::optional<QString> text(const QString &key) const;
    std::optional<bool> flag(const QString &key) const;
    QStringList texts(const QString &key) const;

    // Both throw when the file cannot be written.
    void set(const QString &key, const QVariant &value);
    void remove(const QString &key);

private:
    void writeThrough();

    QString m_path;
    std::optional<QSettings> m_settings;
};
