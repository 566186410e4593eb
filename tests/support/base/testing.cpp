/*
 * Prints values in failure messages and drives the Qt event loop from plain test code, where no
 * exec() is running. GoogleTest finds the PrintTo() overloads by the type of their argument.
 */
#include "support/base/testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

// Only a failing test waits this long, so it can be generous to a loaded machine.
const std::chrono::seconds patience(qEnvironmentVariableIsSet("DODORAV_TEST_PATIENCE")
                                        ? qEnvironmentVariableIntValue("DODORAV_TEST_PATIENCE")
                                        : 60);

} // namespace

void PrintTo(const QString &text, std::ostream *stream)
{
    *stream << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray &bytes, std::ostream *stream)
{
    *stream << '"' << bytes.toStdString() << '"';
}

void PrintTo(const Money &money, std::ostream *stream)
{
    *stream << money.toString().toStdString();
}

void processEvents()
{
    QCoreApplication::processEvents();
    // Outside a running event loop, processEvents() leaves deferred deletions in the queue, so
    // they are sent here explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void waitUntil(const std::function<bool()> &condition, const QString &what, std::source_location caller)
{
    const QDeadlineTimer deadline(patience);
    QTimer wakeUp;
    // WaitForMoreEvents sleeps until something happens. This timer wakes it every 10 ms, so that
    // the condition and the deadline are looked at again even when nothing else occurs.
    wakeUp.start(10ms);
    while (!condition()) {
        if (deadline.hasExpired()) {
            const auto place = QString("%1:%2").arg(caller.file_name()).arg(caller.line());
            throw std::runtime_error((place + ": waited in vain for " + what).toStdString());
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
