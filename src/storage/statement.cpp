/*
 * Binds, steps and reads SQL statements through SQLiteCpp, and keeps the compiled ones for reuse.
 * A Statement takes one from its cache or compiles it, and hands it back when destroyed. Values
 * are bound before the first step, and columns are read while next() has given a row. Failed steps
 * are noted in a flag that outlives the Statement.
 */
#include "storage/statement.h"

#include "core/json.h"

#include <QStringEncoder>
#include <SQLiteCpp/SQLiteCpp.h>

struct Statement::Prepared
{
    // `texts` takes its size from `query`, which must therefore be declared first.
    Prepared(SQLite::Database &database, const std::string &sql)
        : query(database, sql), texts(query.getBindParameterCount())
    {}

    SQLite::Statement query;
    // SQLite reads bound texts from here, which saves an allocation for each value of a download.
    std::vector<std::string> texts;
};

namespace {

// Without this check SQLite would read NULL or 'abc' as 0.
SQLite::Column numberAt(const SQLite::Statement &query, int index)
{
    auto column = query.getColumn(index);
    if (!column.isInteger() && !column.isFloat())
        throw DatabaseError(std::string("Column ") + column.getName() + " holds no number");
    return column;
}

} // namespace

Statement::Statement(SQLite::Database &database, const std::string &sql, Cache &cache, bool &hasFailed)
    : m_cache(cache), m_hasFailed(hasFailed)
{
    // `sql` is ignored when the cache has an entry, so a cache must serve one SQL text only.
    // Taking the entry out lets two live Statements of the same SQL each have their own.
    if (cache.empty()) {
        m_prepared = std::make_shared<Prepared>(database, sql);
    } else {
        m_prepared = std::move(cache.back());
        cache.pop_back();
    }
}

Statement::~Statement()
{
    // A reset keeps the old bindings, so the next user has to bind every parameter again.
    reset();
    m_cache.push_back(std::move(m_prepared));
}

void Statement::bindAt(int position, const QString &text)
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    auto &buffer = m_prepared->texts.at(position - 1);
    buffer.resize(encoder.requiredSpace(text.size()));
    // The first size is an upper bound, and this cuts the buffer to the bytes written: 2 for "é".
    // SQLite reads the buffer in place, so it must stay unchanged until the parameter is bound
    // again.
    buffer.resize(encoder.appendToBuffer(buffer.data(), text) - buffer.data());
    m_prepared->query.bindNoCopy(position, buffer);
}

void Statement::bindAt(int position, double number)
{
    m_prepared->query.bind(position, number);
}

void Statement::bindAt(int position, qint64 number)
{
    m_prepared->query.bind(position, std::int64_t(number));
}

void Statement::bindAt(int position, std::nullopt_t)
{
    m_prepared->query.bind(position);
}

void Statement::bindAt(int position, const QStringList &texts)
{
    auto list = Json::array();
    for (const auto &text : texts)
        list.push_back(text);
    // An empty list becomes [], which json_each() turns into no rows.
    m_prepared->query.bind(position, list.dump());
}

int Statement::run()
{
    // exec() throws if the statement gives a row.
    const int changed = notingFailure(m_hasFailed, [this] { return m_prepared->query.exec(); });
    reset();
    return changed;
}

bool Statement::next()
{
    if (notingFailure(m_hasFailed, [this] { return m_prepared->query.executeStep(); }))
        return true;
    reset();
    return false;
}

void Statement::reset()
{
    // All it could report is the failure of the last step, which has been thrown already.
    m_prepared->query.tryReset();
}

int Statement::columnCount() const
{
    return m_prepared->query.getColumnCount();
}

QString Statement::columnName(int column) const
{
    return m_prepared->query.getColumnName(column);
}

int Statement::columnIndex(const char *name) const
{
    return m_prepared->query.getColumnIndex(name);
}

bool Statement::isNull(int column) const
{
    return m_prepared->query.isColumnNull(column);
}

void Statement::read(int column, QString &text) const
{
    const auto value = m_prepared->query.getColumn(column);
    // getText() would give "" for NULL, which could not be told from an empty text. Numbers are
    // accepted and read as their text.
    if (value.isNull())
        throw DatabaseError(std::string("Column ") + value.getName() + " holds no text");
    // The length is known only once the value has been converted.
    const char *bytes = value.getText();
    text = QString::fromUtf8(bytes, value.getBytes());
}

void Statement::read(int column, double &number) const
{
    number = numberAt(m_prepared->query, column).getDouble();
}

void Statement::read(int column, qint64 &number) const
{
    // A stored 2.7 passes the check and is cut to 2.
    number = numberAt(m_prepared->query, column).getInt64();
}
