// Work that would hold up the window, done on another thread.
#pragma once

#include "core/task.h"

#include <functional>

// Ends on the UI thread, with the work's exception if it threw. The work may use the locals of a coroutine that awaits
// this at once, but nothing that the UI thread uses meanwhile.
Task<> runInBackground(std::function<void()> work);
