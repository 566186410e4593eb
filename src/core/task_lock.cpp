#include "core/task_lock.h"

#include <QScopeGuard>

Task<> TaskLock::run(std::function<Task<>()> work)
{
    const Deferred<bool> turn;
    const auto passOn = qScopeGuard([turn] { turn.resolve(true); });
    if (auto previous = std::exchange(m_lastTurn, turn))
        co_await *previous;
    co_await work();
}
