// What every test includes: GoogleTest, readable Qt values in its messages, and waiting on the event loop.
#pragma once

#include "core/money.h"
#include "core/task.h"

#include <QString>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <source_location>

void PrintTo(const QString &text, std::ostream *stream);
void PrintTo(const QByteArray &bytes, std::ostream *stream);
void PrintTo(const Money &money, std::ostream *stream);

// Runs the event loop until the condition holds. If it never does, the test ends with an exception.
void waitUntil(const std::function<bool()> &condition, const QString &what = "a condition",
               std::source_location caller = std::source_location::current());

// Delivers the events that are waiting, deferred deletions included.
void processEvents();

// Runs the event loop until the task has ended, and gives its result or throws its exception.
template <typename T>
T resultOf(Task<T> task, std::source_location caller = std::source_location::current())
{
    waitUntil([&] { return task.isReady(); }, "a task", caller);
    // QCoro::waitFor() never returns from a task that threw.
    return std::move(task).operator co_await().await_resume();
}

// Matches a QString that contains the part.
MATCHER_P(ContainsText, part, "")
{
    return arg.contains(part);
}
