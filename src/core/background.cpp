/*
 * Runs a function on Qt's thread pool while the calling coroutine waits, then carries its end or
 * its exception back to the application's thread.
 */
#include "core/background.h"

#include <QCoreApplication>
#include <QThreadPool>

Task<> runInBackground(std::function<void()> work)
{
    const Deferred<std::exception_ptr> ended;
    // Held by reference: work lives in this coroutine's frame, which stays suspended until ended
    // is resolved.
    QThreadPool::globalInstance()->start([&work, ended] {
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            // An exception must not leave a pool thread, as that would end the program.
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [ended, failure] { ended.resolve(failure); }, Qt::QueuedConnection);
    });
    if (const std::exception_ptr failure = co_await ended)
        std::rethrow_exception(failure);
}
