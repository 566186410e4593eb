// A prepared SQL statement, and how values are bound to it and read from it.
#pragma once

#include <QStringList>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

// A file or a row that is not what the program can work with. SQLite's own refusals arrive as std::runtime_error.
class DatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Runs a step of SQLite, noting in `hasFailed` when it throws, so that the transaction it belongs to is not committed
// even if the caller goes on.
template <typename Step>
auto notingFailure(bool &hasFailed, Step step)
{
    try {
        return step();
    } catch (...) {
        hasFailed = true;
        throw;
    }
}

// Comes from Connection::prepare(), and goes back to the connection's cache when it is destroyed.
class Statement
{
    Q_DISABLE_COPY_MOVE(Statement)

public:
    ~Statement();

    // Binds the values to ?1, ?2 and so on.
    template <typename... Values>
    Statement &bind(const Values &...values)
    {
        [[maybe_unused]] int position = 0;
        (bindAt(++position, values), ...);
        return *this;
    }

    void bindAt(int position, const QString &text);
    void bindAt(int position, const char *text) { bindAt(position, QString(text)); }
    void bindAt(int position, double number);
    void bindAt(int position, qint64 number);
    void bindAt(int position, int number) { bindAt(position, qint64(number)); }
    void bindAt(int position, bool flag) { bindAt(position, qint64(flag)); }
    void bindAt(int position, std::nullopt_t);

    // A list is one parameter, so it may have any length: `WHERE id IN (SELECT value FROM json_each(?1))`.
    void bindAt(int position, const QStringList &texts);

    template <typename T>
    void bindAt(int position, const std::optional<T> &value)
    {
        value ? bindAt(position, *value) : bindAt(position, std::nullopt);
    }

    // Runs a statement that gives no rows, and tells how many it changed. It can then be bound and run again.
    int run();

    // Moves to the next row of the result. After the last one the statement can be bound and run again.
    bool next();

    // Leaves the remaining rows unread.
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    int columnIndex(const char *name) const;

    // Throws on NULL unless T is optional, and on text where T is a number.
    template <typename T>
    T valueAt(int column) const
    {
        T value{};
        read(column, value);
        return value;
    }

    template <typename T>
    T value(const char *name) const
    {
        return valueAt<T>(columnIndex(name));
    }

private:
    friend class Connection;
    struct Prepared;
    using Cache = std::vector<std::shared_ptr<Prepared>>;

    // A step that fails sets `hasFailed`.
    Statement(SQLite::Database &database, const std::string &sql, Cache &cache, bool &hasFailed);

    bool isNull(int column) const;
    void read(int column, QString &text) const;
    void read(int column, double &number) const;
    void read(int column, qint64 &number) const;
    void read(int column, int &number) const { number = int(valueAt<qint64>(column)); }
    void read(int column, bool &flag) const { flag = valueAt<qint64>(column) != 0; }

    template <typename T>
    void read(int column, std::optional<T> &value) const
    {
        if (!isNull(column))
            read(column, value.emplace());
    }

    Cache &m_cache;
    bool &m_hasFailed;
    std::shared_ptr<Prepared> m_prepared;
};
