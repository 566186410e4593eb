// Lets tasks take turns at something that only one may do at a time.
#pragma once

#include "core/task.h"

class TaskLock
{
public:
    // Ends once all earlier turns have ended. This one lasts for as long as the result is held.
    Task<std::shared_ptr<void>> takeTurn();

    // Runs the work once all the work that was handed in before it has ended. What it throws reaches the caller.
    Task<> run(std::function<Task<>()> work);

private:
    std::optional<Deferred<bool>> m_lastTurn;
};
