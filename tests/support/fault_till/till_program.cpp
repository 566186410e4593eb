/*
 * Serves a till as a program of its own that speaks JSON, one object a line: orders on standard
 * input, answers on standard output. The first order has to be the set-up, from which the till and
 * its cashier are built. Each later turn says that it is done, waits for one order, and then
 * performs a step, tells the shift's amounts, or returns. Time-outs skip that queue and take
 * effect as soon as they are read. Recent log records are held in memory and written out if the
 * process ends through std::terminate.
 */
#include "support/fault_till/till_program.h"

#include "core/localizations.h"
#include "core/logging.h"
#include "services/session/shift_figures.h"
#include "storage/database.h"
#include "support/base/testing.h"
#include "support/fault_till/cashier.h"
#include "support/fault_till/failing_disk.h"
#include "support/fault_till/headless_till.h"
#include "support/storage/power_cut.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <unistd.h>

#include <deque>
#include <exception>
#include <iostream>
#include <mutex>

namespace {

// Without a value the word stands with null, so say("ready") prints {"ready":null}. std::endl
// flushes, so that the reader gets each line at once.
void say(const char *word, const nlohmann::json &value = {})
{
    std::cout << nlohmann::json{{word, value}}.dump() << std::endl;
}

// The till's last records, told on its error output when it ends by itself, which would otherwise say only what was
// thrown and not what led to it.
class RecentRecords
{
public:
    static void keep(const LogRecord &record)
    {
        const std::lock_guard lock(mutex);
        records.push_back(record);
        if (records.size() > count)
            records.pop_front();
    }

    [[noreturn]] static void tellAndAbort()
    {
        // Null when std::terminate was called with no exception in flight. Rethrowing is the way
        // to learn the type.
        if (const auto thrown = std::current_exception()) {
            try {
                std::rethrow_exception(thrown);
            } catch (const std::exception &exception) {
                logToConsole(QString("The till threw: ") + exception.what());
            } catch (...) {
                logToConsole("The till threw something other than an exception");
            }
        }
        // Unless the thread that ends it was logging.
        if (const std::unique_lock lock(mutex, std::try_to_lock); lock.owns_lock()) {
            logToConsole(QString("Its last %1 records:").arg(records.size()));
            for (const LogRecord &record : records)
                logToConsole(record);
        }
        std::abort();
    }

private:
    static constexpr std::size_t count = 60;
    static inline std::mutex mutex;
    static inline std::deque<LogRecord> records;
};

// Reads while the till works, because a time-out comes in the middle of a step.
class Orders
{
public:
    Orders()
    {
        QObject::connect(&m_input, &QSocketNotifier::activated, [this] { read(); });
    }

    nlohmann::json next()
    {
        while (m_waiting.empty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const auto order = m_waiting.front();
        m_waiting.pop_front();
        return order;
    }

    // Has to be set before a time-out is read, because calling an empty function throws.
    std::function<void()> onTimeOut;

private:
    void read()
    {
        std::array<char, 4096> bytes{};
        const ssize_t size = ::read(STDIN_FILENO, bytes.data(), bytes.size());
        // End of input, or a failed read: ends at once, with no destructors run.
        if (size <= 0)
            std::_Exit(EXIT_FAILURE);
        m_received.append(bytes.data(), size);
        // A read may end inside a line, which then waits here for the rest. With no newline,
        // find() gives npos, and adding 1 wraps it to 0, which ends the loop; for "{}\n" it gives
        // 2, so length is 3 and takes the newline along.
        while (const auto length = m_received.find('\n') + 1) {
            const auto order = nlohmann::json::parse(m_received.substr(0, length));
            m_received.erase(0, length);
            if (order.contains(TillWord::timeOut))
                onTimeOut();
            else
                m_waiting.push_back(order);
        }
    }

    QSocketNotifier m_input{STDIN_FILENO, QSocketNotifier::Read};
    std::string m_received;
    std::deque<nlohmann::json> m_waiting;
};

// No shift when the till has closed one and could not open the next.
nlohmann::json shiftAmounts(POSSessionManager &manager)
{
    const auto figures = resultOf(loadShiftFigures(&manager.dbController(), manager.userId())).value_or(ShiftFigures());
    // An object from the start, so that no payment methods gives {} and not null.
    nlohmann::json amounts = nlohmann::json::object();
    for (const POSShiftAmount &method : figures.shift.profile.paymentMethods)
        amounts[method.id.toStdString()] = method.expectedClosingAmount.amount();
    return {{"shift", figures.shift.id.toStdString()}, {"amounts", amounts}};
}

} // namespace

void serveFaultRun()
{
    initializeLogging(LogLevel::Info, &RecentRecords::keep);
    std::set_terminate(&RecentRecords::tellAndAbort);
    AppLocalizations::instance().setLanguage("en");
    setTaskFailureHandler([](const std::exception &exception) {
        if (!hasDiskFailed())
            say(TillWord::threw, exception.what());
    });

    // In place before the till is built, so that it is there for the first file the till opens.
    installPowerCutDisk();
    Orders orders;
    const auto setup = orders.next().at(TillWord::setUp).get<TillSetup>();
    HeadlessTill till(setup);
    orders.onTimeOut = [&till] {
        till.requestClock.advance(10min);
        say(TillWord::timeOut);
    };
    Cashier cashier(till, setup.stepsDone, say);
    while (true) {
        // The first one says that the till is built, each later one that the order before it is
        // finished.
        say(TillWord::done);
        const auto order = orders.next();
        if (order.contains(TillWord::quit)) {
            // As a cashier quits, a while after the start, so that the look-ups are ready and kept for the next one.
            if (const auto manager = till.registry.manager())
                waitUntil([&] { return !manager->dbController().database().isPreparing(); }, "the look-ups");
            return;
        }
        if (order.contains(TillWord::amounts)) {
            say(TillWord::amounts, shiftAmounts(*till.registry.manager()));
            continue;
        }
        const Step step = order.at(TillWord::step);
        setDiskFault(step.disk, setup.databasePath);
        cashier.perform(step);
        // The step's faults end with it, except refusesMarks, which stays as it was until the next
        // step sets its own.
        setDiskFault({.refusesMarks = step.disk.refusesMarks}, setup.databasePath);
    }
}
