// An open SQLite file, used synchronously and by one thread at a time. Every failure is an exception.
#pragma once

#include "storage/statement.h"

#include <functional>
#include <set>
#include <unordered_map>

// What a write throws before it begins when the look-ups' store cannot take its first page, which it owes after a
// failed transaction: the store is to be given up for another, and the write tried again.
class StoreHeaderRefused : public DatabaseError
{
public:
    using DatabaseError::DatabaseError;
};

class Connection
{
    Q_DISABLE_COPY_MOVE(Connection)

public:
    enum class Access { Read, Write };

    // Makes the file and its directory when they are missing.
    explicit Connection(const QString &path);
    ~Connection();

    bool isReadOnly() const;
    // Of the file open.
    std::string path() const;
    // Changes with every commit to the file, by this connection or another, as the transaction sees it.
    quint64 fileVersion();
    // Asks the disk that the file of the schema is written through, as sqlite3_file_control() does, and tells what it
    // returned.
    int controlFile(const std::string &schema, int operation, void *argument);

    // Commits when the work returns and rolls back when it throws, or when a statement of the work failed even though
    // the work went on: writes stop at a failure, and what the statements before it did is not the whole of a write.
    void transaction(Access access, const std::function<void()> &work);
    // Whether the last transaction that failed did so before anything that it changed was written, while its work ran:
    // nothing of it can then have reached either file.
    bool failedBeforeWriting() const { return m_failedBeforeWriting; }

    // Runs any number of statements without parameters.
    void executeScript(const std::string &sql);

    // Each text is prepared once and kept, so values are always bound and never written into it.
    Statement prepare(const std::string &sql);

    // Tells how many rows the statement changed.
    template <typename... Values>
    int execute(const std::string &sql, const Values &...values)
    {
        return prepare(sql).bind(values...).run();
    }

    // The result of a query for one column.
    template <typename T, typename... Values>
    std::vector<T> values(const std::string &sql, const Values &...values)
    {
        auto statement = prepare(sql);
        statement.bind(values...);
        std::vector<T> result;
        while (statement.next())
            result.push_back(statement.valueAt<T>(0));
        return result;
    }

    // The first of values(), when there is one.
    template <typename T, typename... Values>
    std::optional<T> value(const std::string &sql, const Values &...values)
    {
        auto statement = prepare(sql);
        if (!statement.bind(values...).next())
            return std::nullopt;
        return statement.valueAt<T>(0);
    }

    qint64 lastInsertedRowId() const;

    // While `shouldStop` is true, the statement that runs within a transaction's work fails, and wasInterrupted()
    // tells so until the next transaction begins. It is called often, on the connection's thread.
    void interruptWhen(std::function<bool()> shouldStop);
    bool wasInterrupted() const { return m_wasInterrupted; }
    // Stops the work of the transaction there, as a statement would, when it is asked to stop, such as while it waits.
    void stopIfAsked();

    // Whether work that readies later look-ups, such as keys, is on its way, so that a look-up that comes first may
    // do without what is not ready yet rather than wait for it.
    void setIsPreparing(bool isPreparing) { m_isPreparing = isPreparing; }
    bool isPreparing() const { return m_isPreparing; }
    // Whether the work of a transaction for writing is running.
    bool isWriting() const { return m_isWriting; }

    // Whether a commit failed once the look-ups' store had begun to write its pages, since the store was last replaced:
    // the file may then hold a write that the store undid, as when it refuses its first page after the file committed.
    bool mayStoreDifferFromFile() const { return m_mayStoreDiffer; }
    // Once the store has been replaced by an empty one, whose look-ups are all filled in this session.
    void noteStoreReplaced();

    // A store kept from an earlier session may hold what another program, a copy put back or a commit that it missed
    // has since made untrue of the rows. Each of its look-ups is therefore checked against the rows it follows before
    // it answers anything, and until then the rows themselves are read. One filled in this session needs no check.
    void noteStoreUnchecked();
    bool isChecked(const std::string &lookup) const { return !m_isStoreUnchecked || m_checked.contains(lookup); }
    // Once it has been checked, or filled anew in this session.
    void noteChecked(const std::string &lookup) { m_checked.insert(lookup); }
    // Checks it unless it has been already, and tells whether it may answer. `matches` tells whether it holds what the
    // rows do, or nothing when this session fills it anew. One that cannot be read differs too, and what came upon it
    // is done again once the store has been given up.
    bool check(const std::string &lookup, const std::function<std::optional<bool>()> &matches);
    // Once a check has found that the store differs from the rows, which it then has to be given up for.
    void noteStoreDiffers() { m_doesStoreDiffer = true; }
    bool doesStoreDiffer() const { return m_doesStoreDiffer; }

private:
    void runWork(Access access, const std::function<void()> &work);
    void writeStoreHeader();
    bool isAskedToStop() const;
    [[noreturn]] void stop();

    std::unique_ptr<SQLite::Database> m_database;
    std::function<bool()> m_shouldStop;
    bool m_mayStop = false;
    bool m_wasInterrupted = false;
    bool m_isPreparing = false;
    bool m_isWriting = false;
    // Once a transaction has failed, which may have left SQLite to write the store's first page with the next commit.
    bool m_isStoreHeaderOwed = false;
    bool m_mayStoreDiffer = false;
    bool m_isStoreUnchecked = false;
    std::set<std::string> m_checked;
    bool m_doesStoreDiffer = false;
    // Since the work of the current transaction began.
    bool m_hasFailedStatement = false;
    bool m_failedBeforeWriting = false;
    std::unordered_map<std::string, Statement::Cache> m_statements;
};
