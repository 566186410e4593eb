#include "core/task.h"

#include "core/logging.h"

namespace {

std::function<void(const std::exception &)> failureHandler;
int running = 0;

Task<> supervise(Task<> task, std::shared_ptr<const void> keepAlive)
{
    ++running;
    try {
        co_await task;
    } catch (const std::exception &exception) {
        makeLogger("Task").error(QString("Unhandled exception: ") + exception.what());
        if (failureHandler)
            failureHandler(exception);
    }
    keepAlive.reset();
    --running;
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
    return running;
}
