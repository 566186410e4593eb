#include "support/fault_till/till_program.h"

#include "core/localizations.h"
#include "services/session/shift_figures.h"
#include "storage/database.h"
#include "support/base/testing.h"
#include "support/fault_till/cashier.h"
#include "support/fault_till/failing_disk.h"
#include "support/fault_till/headless_till.h"
#include "support/fault_till/power_cut.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <unistd.h>

#include <iostream>

namespace {

void say(const char *word, const nlohmann::json &value = {})
{
    std::cout << nlohmann::json{{word, value}}.dump() << std::endl;
}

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

    std::function<void()> onTimeOut;

private:
    void read()
    {
        std::array<char, 4096> bytes{};
        const ssize_t size = ::read(STDIN_FILENO, bytes.data(), bytes.size());
        if (size <= 0)
            std::_Exit(EXIT_FAILURE);
        m_received.append(bytes.data(), size);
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
    nlohmann::json amounts = nlohmann::json::object();
    for (const POSShiftAmount &method : figures.shift.profile.paymentMethods)
        amounts[method.id.toStdString()] = method.expectedClosingAmount.amount();
    return {{"shift", figures.shift.id.toStdString()}, {"amounts", amounts}};
}

} // namespace

void serveFaultRun()
{
    AppLocalizations::instance().setLanguage("en");
    setTaskFailureHandler([](const std::exception &exception) {
        if (!hasDiskFailed())
            say(TillWord::threw, exception.what());
    });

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
        setDiskFault({.refusesMarks = step.disk.refusesMarks}, setup.databasePath);
    }
}
