// Waiting for a task, but not for ever.
#pragma once

#include "core/clock.h"

#include <optional>

// The task's result or exception, or nothing when the limit passes first. The task then runs on unheard.
template <typename T>
Task<std::optional<T>> withTimeLimit(Clock *clock, std::chrono::milliseconds limit, Task<T> task)
{
    using Outcome = std::pair<std::optional<T>, std::exception_ptr>;
    const Deferred<Outcome> first;
    const auto alarm = clock->schedule(limit, [first] { first.resolve({}); });
    [](Task<T> watched, Deferred<Outcome> outcome) -> Task<> {
        Outcome ended;
        try {
            ended.first = co_await watched;
        } catch (const std::exception &) {
            ended.second = std::current_exception();
        }
        outcome.resolve(std::move(ended));
    }(std::move(task), first);

    auto [result, error] = co_await first;
    if (error)
        std::rethrow_exception(error);
    co_return result;
}
