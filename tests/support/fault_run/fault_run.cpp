/*
 * Plays a seeded shop day between a sandbox server in this process and a till in a process of its
 * own, then reports where their accounts differ. Each step passes through perform, which adapts
 * the plan, arms its fault, gives the order and starts the till again if it died or quit. While an
 * order waits, the event loop brings the till's words to hear and the server's answers to
 * noteAnswer. The step count in m_setup drives the shop's clock and goes to each restarted till.
 */
#include "support/fault_run/fault_run.h"

#include "core/lists.h"
#include "sandbox/sample/pharmacy.h"
#include "sandbox/server.h"
#include "services/user/app_storage.h"
#include "services/user/application.h"
#include "storage/database_controller.h"
#include "support/fault_run/audit.h"
#include "support/fault_run/day_plan.h"
#include "support/fault_run/till_process.h"
#include "support/platform/fake_platform.h"
#include "support/session/prepared_till.h"

namespace {

// Beyond these the day is going nowhere.
constexpr int maxStepsPerGoal = 50;
constexpr int maxClosingSteps = 200;

class FaultyDay
{
public:
    explicit FaultyDay(const QString &till)
        : m_till{till, m_machine.directories.temporary, std::bind_front(&FaultyDay::hear, this)}
    {
        // The shop keeps the till's time, halfway through the step, so that it can tell a sale made before a shift
        // was closed from one made after.
        m_server.shop().now = [this] { return startOfStep(m_setup.stepsDone).addSecs(stepDuration.count() / 2); };
        m_server.watchAnswers(std::bind_front(&FaultyDay::noteAnswer, this));
    }

    FaultRunReport run(const FaultRunOptions &options)
    {
        open(options.sales);
        // The plan draws no more serials than it is given, and open has put the same number in
        // stock.
        DayPlan plan(options.seed, options.sales);
        const auto isDayOver = [&] {
            return m_report.sales >= options.sales && m_report.kills >= options.kills
                   && m_report.powerCuts >= options.powerCuts;
        };
        while (m_report.findings.isEmpty() && !isDayOver()) {
            // With 100 sales, 3 kills and 1 power cut as goals, the day gives up after 50 * 104 =
            // 5200 steps.
            if (m_setup.stepsDone > maxStepsPerGoal * (options.sales + options.kills + options.powerCuts))
                throw std::runtime_error("The till has stopped selling.");
            perform(plan.next());
        }
        if (m_report.findings.isEmpty())
            close();
        m_report.findings << m_server.violations();
        return m_report;
    }

private:
    void open(int serials)
    {
        auto &items = m_server.shop().items;
        for (const std::string &item : plannedItems)
            items.change(item).stock = 1'000'000;
        sandbox::Item &batched = items.change(sandbox::sample::amoxicillin);
        batched.stock += 1'000'000;
        firstWhere(batched.batches, [](const sandbox::Batch &batch) { return batch.id == plannedBatch; })->quantity +=
            1'000'000;
        sandbox::Item &serialised = items.change(sandbox::sample::thermometer);
        for (int number = 1; number <= serials; ++number)
            serialised.serials.push_back({.id = plannedSerial(number)});
        serialised.stock += serials;
        prepareTill(m_server, m_machine.directories);
        Preferences preferences(m_machine.directories.applicationSupport);
        AppStorage storage(preferences, m_machine.secrets);
        Application application(storage);
        signInAt(m_server, application, "cashier");

        m_setup.dataFolder = m_machine.directories.applicationSupport.toStdString();
        m_setup.databasePath = m_databasePath.toStdString();
        for (const auto &[key, secret] : m_machine.secrets.values.asKeyValueRange())
            m_setup.secrets[key.toStdString()] = secret.toStdString();
        m_till.start(m_setup);
    }

    void close()
    {
        // These steps have no planned fault and are connected by default. The ticket carries on
        // the plan's numbering, which also grows by one a step: after 120 steps comes ticket 121.
        // perform may still turn one into a closing.
        const auto calmly = [this](Step::Action action) {
            perform({.step = {.action = action, .ticket = m_setup.stepsDone + 1}});
        };
        for (int step = 0; step < maxClosingSteps && m_audit.queuedCount() > 0; ++step)
            calmly(Step::Action::Wait);
        if (m_audit.queuedCount() > 0) {
            QStringList stuck;
            for (const auto &[localId, description] : m_audit.describeQueued()) {
                const auto answer = m_lastAnswers.find(localId);
                stuck << QString("%1 (%2): %3")
                             .arg(localId.c_str(), description.c_str(),
                                  answer == m_lastAnswers.end() ? "never sent" : answer->second.c_str());
            }
            m_report.findings << "The queue does not drain: " + stuck.join("; ");
        }
        // The stock can only be compared once the till has downloaded everything, which
        // reloadsAll, true by default, asks for.
        calmly(Step::Action::Reload);
        checkBooks();
        m_audit.checkStockAgainstServer();
    }

    void perform(PlannedStep planned)
    {
        Step &step = planned.step;
        // A cashier who has begun to close the shift goes on until the till has closed it.
        if (!m_closing.empty() && step.action != Step::Action::CloseShift) {
            step.action = Step::Action::CloseShift;
            // A fault that strikes always would meet every attempt to close in this step, so it is
            // dropped. A counted one moves to the closing request, which "*" covers already.
            if (planned.struck == sandbox::always)
                planned.fault = RequestFault::None;
            else if (planned.operation != "*")
                planned.operation = "close_shift";
        }
        // The shift and its queue are read before the step, because a closing that succeeds leaves
        // the shift no longer open.
        const std::string shift = m_audit.openShift();
        const int unsent = step.action == Step::Action::CloseShift ? m_audit.queuedCount(shift) : 0;
        if (step.action == Step::Action::CloseShift && !shift.empty())
            step.countedCash = m_audit.drawer(shift);
        if (step.action == Step::Action::Return && step.isConnected)
            step.returnedInvoice = m_audit.takeReturnableInvoice();
        // Counted before the order, so that the shop's clock stands inside this step and a till
        // that dies in it is started again with its number. Step 3 begins 60 seconds into the day,
        // and the shop says 70.
        ++m_setup.stepsDone;
        m_setup.isConnected = step.isConnected;
        m_audit.begin(step);

        resetNetwork();
        arm(planned);
        const bool survives = m_till.order(TillWord::step, step) && !planned.endsWithKill;
        if (!survives) {
            m_till.kill();
            m_audit.noteKill(step.disk.powerCutWrite != 0 && !planned.endsWithKill);
            // The new till must not meet answers still held, or a fault that has strikes left.
            resetNetwork();
            m_till.start(m_setup);
        }
        if (survives && planned.endsWithQuit) {
            m_till.quit();
            m_audit.noteQuit();
            resetNetwork();
            m_till.start(m_setup);
        }
        m_audit.end(step);
        if (step.action == Step::Action::CloseShift && !shift.empty())
            noteClosing(shift, unsent);
        if (!survives)
            checkBooks();
    }

    // Counts a shift once, in the step that first finds it closed on the server. If the answer was
    // lost, the till's file still holds the shift open: m_closing then keeps its id, and perform
    // turns the next steps into closings until the file lets go of it.
    void noteClosing(const std::string &shift, int unsent)
    {
        if (withId(m_server.shop().shifts, shift).closed.isValid() && m_closed.insert(shift).second) {
            ++m_report.closedShifts;
            m_report.closedWithUnsent += int(unsent > 0);
        }
        m_closing = m_audit.openShift() == shift ? shift : std::string();
    }

    // The server keeps listening without a connection: another program could take its port.
    void resetNetwork()
    {
        m_server.clearRequests();
        m_server.clearFaults();
        m_server.release(sandbox::anyOperation);
        if (!m_setup.isConnected)
            m_server.drop(sandbox::anyOperation, sandbox::always);
    }

    void arm(const PlannedStep &planned)
    {
        const QString operation = planned.operation;
        // An interruption that does nothing uses up the spared requests, so that the fault armed
        // after it strikes the following ones. With 1 spared and 4 struck, the first passes and
        // the second to fifth are hit.
        m_server.interrupt(operation, [] {}, planned.spared);
        switch (planned.fault) {
        case RequestFault::None:
            return;
        case RequestFault::Refused:
            return m_server.refuse(operation, "Busy", "Try again", planned.struck);
        case RequestFault::Unavailable:
            return m_server.answer(operation, {.status = 503}, planned.struck);
        case RequestFault::Dropped:
            return m_server.drop(operation, planned.struck);
        case RequestFault::AnswerDropped:
            return m_server.bookAndDrop(operation, planned.struck);
        case RequestFault::AnswerCutOff:
            return m_server.cutOffBody(operation, planned.struck);
        case RequestFault::AnswerLate:
            // The request arrives, but from then on every answer is held, those to retries too.
            // The till is told to run out of time and says so once it has, upon which hear
            // releases the answers, too late to count.
            return m_server.interrupt(
                operation,
                [this] {
                    m_server.hold(sandbox::anyOperation);
                    m_till.send(TillWord::timeOut);
                },
                planned.struck);
        // This runs inside order's wait, which then finds the process ended by SIGKILL and returns
        // false, so that perform starts the till again.
        case RequestFault::TillKilled:
            return m_server.interrupt(operation, [this] { m_till.kill(); });
        case RequestFault::BookedButRefused:
            return m_server.bookAndRefuse(operation, "Deadlock", "Try again", planned.struck);
        }
    }

    // The last answer that each queued sale got, so that one which stays queued can be told apart.
    void noteAnswer(const sandbox::Request &request, const sandbox::Response &response, sandbox::Delivery delivery)
    {
        if (request.operation() != "sync_transactions")
            return;
        // With exceptions off, a body that is not JSON gives a discarded value instead of
        // throwing. The answer is then noted by its status, as in "503 in step 12".
        const sandbox::Json body = sandbox::Json::parse(response.body.toStdString(), nullptr, false);
        std::string answer = std::to_string(response.status);
        if (body.is_object() && body.contains("message") && body["message"].is_object()
            && body["message"].contains("error_code"))
            answer += " " + body["message"].value("error_code", "") + ": " + body["message"].value("message", "");
        if (delivery != sandbox::Delivery::Whole)
            answer += ", not delivered whole";
        answer += " in step " + std::to_string(m_setup.stepsDone);
        const sandbox::Json sent = request.json();
        if (!sent.contains("transactions") || !sent["transactions"].is_array())
            return;
        for (const sandbox::Json &transaction : sent["transactions"])
            m_lastAnswers[transaction.value("local_id", "")] = answer;
    }

    // Any word not handled here, such as threw, becomes a finding, which keeps run from planning
    // another step.
    void hear(const std::string &word, const nlohmann::json &value)
    {
        if (word == TillWord::succeeded)
            m_audit.noteSuccess(value);
        else if (word == TillWord::resumed)
            m_audit.noteResumed(value);
        else if (word == TillWord::timeOut)
            m_server.release(sandbox::anyOperation);
        else if (word == TillWord::amounts) {
            m_tillShift = value["shift"];
            m_shiftAmounts = value["amounts"];
        } else
            m_report.findings << QString("In step %1: %2").arg(m_setup.stepsDone).arg(value.dump().c_str());
    }

    void checkBooks()
    {
        // The till's amounts come in through hear while this order waits, and so have to be sent
        // before its done.
        m_till.order(TillWord::amounts);
        m_audit.checkBooks(m_tillShift, m_shiftAmounts);
        m_audit.checkClosedShifts();
    }

    sandbox::Server m_server;
    FakePlatform m_machine;
    FaultRunReport m_report;
    const QString m_databasePath =
        m_machine.directories.applicationSupport + '/' + POSDatabaseController::dbName(m_server.site());
    Audit m_audit{m_server.shop(), m_databasePath, m_report};
    std::string m_tillShift;
    sandbox::Amounts m_shiftAmounts;
    // The one that the cashier has begun to close, and those seen closed on the server.
    std::string m_closing;
    std::set<std::string> m_closed;
    std::map<std::string, std::string> m_lastAnswers;
    TillSetup m_setup;
    // Declared last, so that it is destroyed first: its destructor kills the process while the
    // audit, server and report that hear uses still exist.
    TillProcess m_till;
};

} // namespace

FaultRunReport runFaultyDay(const FaultRunOptions &options)
{
    return FaultyDay(options.till).run(options);
}
