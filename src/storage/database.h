// The file of one site: one connection on one worker thread, where an operation is one closure and one transaction.
#pragma once

#include "core/task.h"
#include "storage/connection.h"

#include <QThreadPool>

#include <atomic>

#include <type_traits>

// What awaiting a read that gives way throws when the request that it answers was superseded before it answered.
class SupersededRead : public std::runtime_error
{
public:
    SupersededRead() : std::runtime_error("superseded") {}
};

// Operations run in the order of the calls, whether or not they are awaited, except those that give way. The closure
// runs on the worker, so it captures by value, and never `this`. What it throws undoes its writes and reaches whoever
// awaits it.
//
//     return m_database.read([id](Connection &db) { return countryDAO.getById(db, id); });
//
// The first operation opens the file. If that fails, so does the operation, and the next one tries again.
class POSDatabase
{
    Q_DISABLE_COPY_MOVE(POSDatabase)

public:
    using OpenFailureHandler = std::function<void(const QString &reason)>;

    POSDatabase(QString path, OpenFailureHandler onOpenFailed);

    // Waits for the operations that were asked for, but resumes nobody.
    ~POSDatabase();

    const QString &path() const { return m_path; }

    template <typename Work>
    auto read(Work work)
    {
        return run(Connection::Access::Read, std::move(work));
    }

    template <typename Work>
    auto write(Work work)
    {
        return run(Connection::Access::Write, std::move(work));
    }

    // A read that may take long, such as a search: it is stopped for each operation asked for after it, and run
    // again once they are done, so that it holds none of them up. Once its request is superseded, such as by the
    // search for the next keystroke, it is stopped for good, and throws SupersededRead.
    template <typename Work>
    auto readGivingWay(Work work, std::optional<LatestRequest::Ticket> request = std::nullopt)
    {
        return run(Connection::Access::Read, std::move(work), {}, Turn::GivesWay, std::move(request));
    }

    // Readies what later operations need, such as keys, a part at a time: the work is done again until it returns
    // true. It gives way as readGivingWay() does and writes only the store of look-ups. Nobody waits for it; closing
    // drops it.
    void prepare(std::function<bool(Connection &)> work);
    // Whether some of that work is yet to be done.
    bool isPreparing() const { return m_preparing > 0; }

    // For recording what has already happened elsewhere. It fails as write() does, but then stays owed: it is tried
    // again before every later operation, and on closing, until it succeeds.
    template <typename Work>
    auto record(Work work)
    {
        auto kept = [work](Connection &db) mutable { work(db); };
        return run(Connection::Access::Write, std::move(work), std::move(kept));
    }

    // Only for closures, on the worker.
    bool owesRecords() const { return !m_owed.empty(); }

private:
    using Operation = std::function<void(Connection &)>;

    enum class Turn { InOrder, GivesWay, Prepares };

    struct Job
    {
        Connection::Access access;
        Turn turn;
        Operation work;
        Operation owedOnFailure;
        // Set by work that is to be done again.
        std::shared_ptr<bool> isUnfinished;
        // Asked on the worker, where the caller's superseding it shows at once, even in the middle of a statement.
        std::optional<LatestRequest::Ticket> request;
        // On the worker.
        std::function<void(std::exception_ptr failure, std::optional<QString> openFailure)> finish;
    };

    using Request = std::optional<LatestRequest::Ticket>;

    template <typename Work, typename T = std::invoke_result_t<Work &, Connection &>>
    Task<T> run(Connection::Access access, Work work, Operation owedOnFailure = {}, Turn turn = Turn::InOrder,
                Request request = std::nullopt)
    {
        if constexpr (std::is_void_v<T>)
            return perform(access, turn, std::move(work), std::move(owedOnFailure), std::move(request));
        else
            return fetch<T>(access, turn, std::move(work), std::move(owedOnFailure), std::move(request));
    }

    template <typename T>
    Task<T> fetch(Connection::Access access, Turn turn, std::function<T(Connection &)> work, Operation owedOnFailure,
                  Request request)
    {
        std::optional<T> result;
        co_await perform(
            access, turn, [&result, work = std::move(work)](Connection &db) { result.emplace(work(db)); },
            std::move(owedOnFailure), std::move(request));
        co_return std::move(*result);
    }

    Task<> perform(Connection::Access access, Turn turn, Operation operation, Operation owedOnFailure, Request request);
    void enqueue(std::shared_ptr<Job> job, bool isNew);
    void runOnWorker(Job &job);
    // For an empty private store, filled anew, telling why. False when the one in use could not be given up.
    bool giveUpKeptStore(const QString &reason);
    void writeOwed();

    const QString m_path;
    const OpenFailureHandler m_onOpenFailed;
    std::unique_ptr<Connection> m_connection;
    std::vector<Operation> m_owed;
    // Operations asked for that have not begun, but for those taken up again.
    std::atomic<int> m_waiting = 0;
    std::atomic<bool> m_isClosing = false;
    std::atomic<int> m_preparing = 0;
    // Only on the worker.
    Turn m_running = Turn::InOrder;
    Request m_runningRequest;
    // What the file had seen of other connections when the look-ups kept from the last session were taken up.
    std::optional<qint64> m_keptAtVersion;
    // Its thread is the one on which operations are awaited.
    QObject m_answers;
    QThreadPool m_worker;
};
