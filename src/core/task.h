// Waiting on the UI event loop. A task runs from its call to its first co_await, and cannot be cancelled.
#pragma once

#include <QDebug>
#include <QEventLoop>
#include <QObject>
#include <QPointer>

// One of QCoro's assertions compares a task's handle with null, which libstdc++ 12 cannot compile for a task of a
// std::expected.
#pragma push_macro("Q_ASSERT")
#undef Q_ASSERT
#define Q_ASSERT(condition) static_cast<void>(0)
#include <QCoro/QCoroTask>
#pragma pop_macro("Q_ASSERT")

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

template <typename T = void>
using Task = QCoro::Task<T>;

// Lets a task run on with nobody awaiting it. `keepAlive` is held until it ends, and an exception that escapes it is
// logged and shown. Controllers use Controller::start() instead.
void startTask(Task<> task, std::shared_ptr<const void> keepAlive = {});

// The task without its result.
template <typename T>
Task<> discardResult(Task<T> task)
{
    co_await task;
}

// Who shows the exceptions that escape started tasks.
void setTaskFailureHandler(std::function<void(const std::exception &)> handler);

// How many started tasks have not ended.
int runningTaskCount();
// Those tasks, each by a number that no other task of the process has, in the order they were started.
std::vector<quint64> runningTasks();

struct UserWait;

// Held by a task for as long as it waits on the user, such as for a view to close: it runs on, but has nothing to do
// until the user acts. It is known as the task's only when taken in the stretch that the task runs before it is
// started, as a view that a task shows on its way is.
class WaitingOnUser
{
    Q_DISABLE_COPY_MOVE(WaitingOnUser)

public:
    WaitingOnUser();
    ~WaitingOnUser();

private:
    std::unique_ptr<UserWait> m_wait;
};

// The running tasks known to wait on the user.
std::vector<quint64> tasksWaitingOnUser();

// A value that arrives later: turns a callback into something to co_await. Copies share the one value.
template <typename T>
class Deferred
{
public:
    // The first call resumes everyone who waits; later calls are ignored.
    void resolve(T value) const
    {
        const auto state = m_state;
        if (state->value)
            return;
        state->value.emplace(std::move(value));
        for (const auto waiter : std::exchange(state->waiters, {}))
            waiter.resume();
    }

    bool isResolved() const { return m_state->value.has_value(); }

    bool await_ready() const noexcept { return isResolved(); }
    void await_suspend(std::coroutine_handle<> waiter) const { m_state->waiters.push_back(waiter); }
    T await_resume() const { return *m_state->value; }

private:
    struct State
    {
        std::optional<T> value;
        std::vector<std::coroutine_handle<>> waiters;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// Tells the answer to the newest request from the answers to those it replaced.
//
//     const auto request = m_search.begin();
//     const auto reply = co_await ...;
//     if (request.isSuperseded())
//         co_return;
class LatestRequest
{
public:
    class Ticket
    {
    public:
        bool isSuperseded() const { return m_token.expired(); }

    private:
        friend LatestRequest;
        explicit Ticket(std::weak_ptr<bool> token) : m_token(std::move(token)) {}

        std::weak_ptr<bool> m_token;
    };

    [[nodiscard]] Ticket begin() { return Ticket(m_token = std::make_shared<bool>()); }

    // Supersedes the request in flight without making another. So does destroying this object.
    void cancel() { m_token.reset(); }

private:
    std::shared_ptr<bool> m_token;
};
