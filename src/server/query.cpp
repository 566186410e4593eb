/*
 * Builds the query text piece by piece in m_encoded. The other ways to add a parameter end in the
 * first add, which alone writes the separator, the key and the encoded value.
 */
#include "server/query.h"

Query &Query::add(const char *key, const QString &value)
{
    if (!m_encoded.isEmpty())
        m_encoded += '&';
    m_encoded += key;
    // Spaces are kept out of the percent-encoding and turned into "+" afterwards, when a real plus
    // sign is already "%2B": "a b+c" becomes "a+b%2Bc". The key is written as it is.
    if (!value.isEmpty() || !m_writesBareKeys)
        m_encoded += '=' + value.toUtf8().toPercentEncoding(" ").replace(' ', '+');
    return *this;
}

Query &Query::add(const char *key, int value)
{
    return add(key, QString::number(value));
}

Query &Query::addIfPresent(const char *key, const std::optional<QString> &value)
{
    return value ? add(key, *value) : *this;
}

Query &Query::addIfNotEmpty(const char *key, const QString &value)
{
    return value.isEmpty() ? *this : add(key, value);
}

Query Query::forSearch()
{
    Query query;
    query.m_writesBareKeys = true;
    return query;
}

Query apiVersion(int version)
{
    return Query().add("api_version", version);
}
