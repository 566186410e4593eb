// The digests of the rows that kept look-ups are checked against, each taken on a connection and a thread of its own
// while the worker's connection reads the look-ups' side of the checks, does other work or answers look-ups.
#pragma once

#include <QtGlobal>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class Connection;

class DigestsAhead
{
    Q_DISABLE_COPY_MOVE(DigestsAhead)

public:
    // A query of one digest over the file's rows, whose only parameter is the last row it reads.
    struct Query
    {
        std::string sql;
        qint64 upTo = 0;
    };

    // Begins to take them from the file that the connection has open, as it is now, unless the file keeps no log of
    // writes ahead: the threads' reading would then refuse the connection's commits, and it takes them itself.
    DigestsAhead(Connection &db, std::vector<Query> queries);
    // Stops those that have not ended.
    ~DigestsAhead();

    // That of the query, once it has been taken, unless anything has been written to the file since they were asked
    // for, by the connection or any other: the digest would then be of other rows than the connection reads, and it
    // has to take it itself. Nothing too when it failed or was not asked for. While the connection waits for it, it
    // stops when its work is asked to.
    std::optional<qint64> take(Connection &db, const Query &query) const;
    // That of the query, taken ahead when it can be, and otherwise read by the connection.
    static qint64 digestOf(Connection &db, const DigestsAhead *ahead, const Query &query);

private:
    struct Shared;

    std::shared_ptr<Shared> m_shared;
    std::vector<std::thread> m_threads;
};
