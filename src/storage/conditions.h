// A WHERE clause that is put together at run time, with the values that it binds.
#pragma once

#include "storage/table.h"

#include <variant>

// The LIKE pattern for values that contain the text. "%" and "_" in the text stay wildcards.
inline QString likeContaining(const QString &text)
{
    return '%' + text + '%';
}

//     conditions.add("title LIKE " + conditions.parameter(likeContaining(text)));
class Conditions
{
public:
    using Value = std::variant<QString, QStringList>;

    // What stands for the value in a condition.
    std::string parameter(Value value);

    // Every added condition must hold.
    void add(const std::string &condition);
    void addIsAnyOf(const std::string &column, QStringList values);

    // For the log.
    QString text() const { return QString::fromStdString(m_where); }
    QString arguments() const;

    template <typename Row>
    std::vector<Row> selectPage(Connection &db, const Table<Row> &table, const std::string &order, int offset,
                                int pageSize) const
    {
        auto statement = db.prepare(table.selectSql(pageClauses(order)));
        bindPage(statement, offset, pageSize);
        return table.rowsOf(statement);
    }

private:
    std::string pageClauses(const std::string &order) const;
    void bindPage(Statement &statement, int offset, int pageSize) const;

    std::string m_where;
    std::vector<Value> m_values;
};
