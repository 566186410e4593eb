// The plain key-value store, written through to a file. Nothing secret belongs here.
#pragma once

#include <QVariant>

#include <optional>

class Preferences
{
public:
    explicit Preferences(const QString &directory);

    std::optional<QVariant> get(const QString &key) const;

    // Both throw when the file cannot be written.
    void set(const QString &key, const QVariant &value);
    void remove(const QString &key);

private:
    QString m_path;
};

// One value of the store.
template <typename T>
class Preference
{
public:
    Preference(Preferences &preferences, QString key) : m_preferences(preferences), m_key(std::move(key)) {}

    std::optional<T> get() const
    {
        return m_preferences.get(m_key).transform([](const QVariant &value) { return value.value<T>(); });
    }
    void set(const T &value) { m_preferences.set(m_key, value); }
    void remove() { m_preferences.remove(m_key); }

private:
    Preferences &m_preferences;
    QString m_key;
};
