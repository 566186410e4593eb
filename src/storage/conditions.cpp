/*
 * Collects conditions and the values they refer to by number, then turns them into one page of a
 * query. A value's place in m_values is its number, so bindPage() has to bind in that same order.
 * The page size and the offset take the two numbers after the last value.
 */
#include "storage/conditions.h"

std::string Conditions::parameter(Value value)
{
    m_values.push_back(std::move(value));
    // Taken after the push, since SQLite counts parameters from 1.
    return '?' + std::to_string(m_values.size());
}

void Conditions::add(const std::string &condition)
{
    m_where += (m_where.empty() ? "WHERE (" : " AND (") + condition + ')';
}

void Conditions::addIsAnyOf(const std::string &column, QStringList values)
{
    // The list is one parameter, so the SQL text, by which prepare() keeps statements, does not
    // vary with its length.
    add(column + " IN (SELECT value FROM json_each(" + parameter(std::move(values)) + "))");
}

QString Conditions::arguments() const
{
    QStringList texts;
    for (const auto &value : m_values)
        std::visit([&](const auto &bound) { texts << bound; }, value);
    return '[' + texts.join(", ") + ']';
}

std::string Conditions::pageClauses(const std::string &order) const
{
    // With two values this ends in "LIMIT ?3 OFFSET ?4".
    return m_where + " ORDER BY " + order + " LIMIT ?" + std::to_string(m_values.size() + 1) + " OFFSET ?"
           + std::to_string(m_values.size() + 2);
}

void Conditions::bindPage(Statement &statement, int offset, int pageSize) const
{
    int position = 0;
    for (const auto &value : m_values)
        std::visit([&](const auto &bound) { statement.bindAt(++position, bound); }, value);
    statement.bindAt(++position, pageSize);
    statement.bindAt(++position, offset);
}
