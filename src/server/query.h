// The query part of an operation's address.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Parameters keep the order in which they are added: `Query().add("pos_profile", id).add("api_version", 6)`.
class Query
{
public:
    Query &add(const char *key, const QString &value);
    Query &add(const char *key, int value);
    Query &addIfPresent(const char *key, const std::optional<QString> &value);
    Query &addIfNotEmpty(const char *key, const QString &value);

    // The search operations write a parameter whose value is empty as its key alone, without "=".
    static Query forSearch();

    // Without the "?".
    const QByteArray &encoded() const { return m_encoded; }

private:
    QByteArray m_encoded;
    bool m_writesBareKeys = false;
};

// A query that starts with the version of its operation.
Query apiVersion(int version);
