// The database viewer shows a failed read in SQLite's own words.
#pragma once

#include "core/result.h"
#include "core/task.h"

template <typename T>
Task<Result<T>> readResult(Task<T> read)
{
    try {
        co_return Result<T>(co_await std::move(read));
    } catch (const std::exception &exception) {
        co_return Result<T>(std::unexpect, exception.what());
    }
}
