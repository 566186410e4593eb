#include "support/fault_run/day_plan.h"

#include "sandbox/sample/pharmacy.h"
#include "sandbox/server.h"

using enum Step::Action;

const std::vector<std::string> plannedItems{sandbox::sample::paracetamol, sandbox::sample::ibuprofen,
                                            sandbox::sample::metformin, sandbox::sample::faceMask};
const std::string plannedBatch = "AMX-B";
const std::vector<std::string> soldItems{sandbox::sample::paracetamol, sandbox::sample::ibuprofen,
                                         sandbox::sample::metformin,   sandbox::sample::faceMask,
                                         sandbox::sample::amoxicillin, sandbox::sample::thermometer};

std::string plannedSerial(int number)
{
    return "TH-F" + std::to_string(number);
}

namespace {

// About as many as the step makes, so that each of them gets its turn.
int writesOf(Step::Action action)
{
    switch (action) {
    case TakeDeposit:
    case Wait:
        return 4;
    case CloseShift:
        return 12;
    case Reload:
        return 80;
    default:
        return 26;
    }
}

} // namespace

PlannedStep DayPlan::next()
{
    const bool reconnects = chance(m_isConnected ? 6 : 18) && !std::exchange(m_isConnected, !m_isConnected);
    PlannedStep planned{.step = {.action = drawAction(),
                                 .ticket = ++m_ticket,
                                 .isConnected = m_isConnected,
                                 .sellsOnline = chance(m_isConnected ? 75 : 5),
                                 .splitsPayment = chance(30),
                                 .retries = chance(80),
                                 .reloadsAll = chance(50)}};
    for (int pieces = between(1, 4); pieces > 0; --pieces)
        planned.step.basket.push_back(plannedItems.at(between(0, int(plannedItems.size()) - 1)));
    // With the connection back, and the sales of the time without it still to send.
    if (reconnects && chance(50))
        planned.step.action = CloseShift;
    if (planned.step.action == Sell && planned.step.isConnected && planned.step.sellsOnline) {
        // Seldom, but never so seldom that a short day goes without.
        const auto isDue = [this](int lastTicket) { return m_ticket - lastTicket >= everyTrackedLine; };
        if (chance(10) || isDue(m_lastBatchTicket)) {
            planned.step.batch = plannedBatch;
            m_lastBatchTicket = m_ticket;
        }
        if (m_serialsLeft > m_serialsDrawn && (chance(4) || isDue(m_lastSerialTicket))) {
            planned.step.serial = plannedSerial(++m_serialsDrawn);
            m_lastSerialTicket = m_ticket;
        }
    }
    if (m_refusedSteps == 0 && chance(5))
        m_refusedSteps = between(3, 8);
    planned.step.disk.refusesMarks = m_refusedSteps > 0;
    m_refusedSteps = std::max(m_refusedSteps - 1, 0);

    // The sales stored offline go as a batch, which the server books, but no answer to it or to any of its retries
    // arrives in time. The till, which stays alive, has to find out later what became of them.
    if (reconnects && chance(50)) {
        planned.fault = chance(50) ? RequestFault::AnswerLate : RequestFault::BookedButRefused;
        planned.operation = "sync_transactions";
        planned.struck = sandbox::always;
        return planned;
    }
    if (m_isConnected && chance(35))
        drawRequestFault(planned);
    if (chance(30))
        drawTillFault(planned);
    else
        planned.endsWithQuit = chance(5);
    // A till dies of one cause at a time, so that a power cut is known for one.
    if (planned.step.disk.powerCutWrite != 0 && planned.fault == RequestFault::TillKilled)
        planned.fault = RequestFault::None;
    return planned;
}

// The standard distributions differ between libraries, and a seed has to replay anywhere.
int DayPlan::between(int lowest, int highest)
{
    return lowest + int(m_random() % unsigned(highest - lowest + 1));
}

Step::Action DayPlan::drawAction()
{
    constexpr std::pair<Step::Action, int> percentages[]{{Hold, 8},   {Resume, 8}, {Return, 7},    {TakeDeposit, 6},
                                                         {Reload, 2}, {Wait, 3},   {CloseShift, 2}};
    int draw = between(1, 100);
    for (const auto &[action, percent] : percentages) {
        if ((draw -= percent) <= 0)
            return action;
    }
    return Sell;
}

void DayPlan::drawRequestFault(PlannedStep &planned)
{
    const Step &step = planned.step;
    planned.fault = RequestFault(between(1, std::to_underlying(RequestFault::TillKilled)));
    // The client sends a request four times at most.
    planned.struck = chance(30) && planned.fault != RequestFault::AnswerLate ? 4 : 1;
    if (step.action == TakeDeposit) {
        planned.operation = "create_payment_entry";
    } else if (step.action == CloseShift) {
        planned.operation = "close_shift";
    } else if (step.action == Reload || chance(10)) {
        planned.operation = "*";
        planned.spared = between(0, 4);
    } else if (step.action == Return || (step.sellsOnline && step.action != Hold && step.action != Wait)) {
        planned.operation = "create_update_validate_draft_invoice";
        // The validation comes first, then the submission.
        planned.spared = chance(85) ? 1 : 0;
    } else {
        planned.operation = "sync_transactions";
    }
}

void DayPlan::drawTillFault(PlannedStep &planned)
{
    DiskFault &disk = planned.step.disk;
    const int write = between(1, writesOf(planned.step.action));
    if (chance(60)) {
        disk.firstFailingWrite = write;
        disk.failingWrites = chance(50) ? 1 : 1000;
    } else if (chance(25)) {
        disk.powerCutWrite = write;
        disk.tearsWrite = chance(50);
    } else if (chance(75)) {
        disk.fatalWrite = write;
    } else {
        planned.endsWithKill = true;
    }
}
