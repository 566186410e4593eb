/*
 * Chains turns, each waiting for the one before it.
 */
#include "core/task_lock.h"

Task<std::shared_ptr<void>> TaskLock::takeTurn()
{
    const Deferred<bool> turn;
    if (auto previous = std::exchange(m_lastTurn, turn))
        co_await *previous;
    // The deleter runs even for a null pointer, once the last copy goes.
    co_return std::shared_ptr<void>(nullptr, [turn](void *) { turn.resolve(true); });
}

Task<> TaskLock::run(std::function<Task<>()> work)
{
    const auto turn = co_await takeTurn();
    co_await work();
}
