#include "core/task.h"

#include "core/logging.h"

#include <QCoreApplication>

// A mark is claimed by the task that is started in the same turn of the event loop that made it: started tasks run up
// to their first wait before they are handed over, and a view is shown in that first stretch.
struct UserWait
{
    quint64 task = 0;
    quint64 turn = 0;
};

namespace {

std::function<void(const std::exception &)> failureHandler;
std::vector<quint64> running;
quint64 lastStarted = 0;

std::vector<UserWait *> userWaits;
quint64 turn = 0;
bool isTurnEnding = false;

void claimUserWaits(quint64 task)
{
    for (UserWait *wait : userWaits) {
        if (!wait->task && wait->turn == turn)
            wait->task = task;
    }
}

Task<> supervise(Task<> task, std::shared_ptr<const void> keepAlive)
{
    const quint64 number = ++lastStarted;
    running.push_back(number);
    claimUserWaits(number);
    try {
        co_await task;
    } catch (const std::exception &exception) {
        makeLogger("Task").error(QString("Unhandled exception: ") + exception.what());
        if (failureHandler)
            failureHandler(exception);
    }
    keepAlive.reset();
    std::erase(running, number);
}

} // namespace

void startTask(Task<> task, std::shared_ptr<const void> keepAlive)
{
    supervise(std::move(task), std::move(keepAlive));
}

void setTaskFailureHandler(std::function<void(const std::exception &)> handler)
{
    failureHandler = std::move(handler);
}

int runningTaskCount()
{
    return static_cast<int>(running.size());
}

std::vector<quint64> runningTasks()
{
    return running;
}

WaitingOnUser::WaitingOnUser() : m_wait(std::make_unique<UserWait>(UserWait{.turn = turn}))
{
    userWaits.push_back(m_wait.get());
    if (!std::exchange(isTurnEnding, true)) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [] {
                ++turn;
                isTurnEnding = false;
            },
            Qt::QueuedConnection);
    }
}

WaitingOnUser::~WaitingOnUser()
{
    std::erase(userWaits, m_wait.get());
}

std::vector<quint64> tasksWaitingOnUser()
{
    std::vector<quint64> tasks;
    for (const UserWait *wait : userWaits) {
        if (wait->task)
            tasks.push_back(wait->task);
    }
    return tasks;
}
