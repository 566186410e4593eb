#include "core/task.h"

#include "core/logging.h"

namespace {

std::function<void(const std::exception &)> failureHandler;
std::vector<quint64> running;
quint64 lastStarted = 0;
int waitingOnUser = 0;

Task<> supervise(Task<> task, std::shared_ptr<const void> keepAlive)
{
    const quint64 number = ++lastStarted;
    running.push_back(number);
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

WaitingOnUser::WaitingOnUser()
{
    ++waitingOnUser;
}

WaitingOnUser::~WaitingOnUser()
{
    --waitingOnUser;
}

int tasksWaitingOnUser()
{
    return waitingOnUser;
}
