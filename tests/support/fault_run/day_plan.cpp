#include "support/fault_run/day_plan.h"

#include "sandbox/sample/pharmacy.h"

using enum Step::Action;

const std::vector<std::string> plannedItems{sandbox::sample::paracetamol, sandbox::sample::ibuprofen,
                                            sandbox::sample::metformin, sandbox::sample::faceMask};

namespace {

// About as many as the step makes, so that each of them gets its turn.
int writesOf(Step::Action action)
{
    switch (action) {
    case TakeDeposit:
    case Wait:
        return 4;
    case Reload:
        return 80;
    default:
        return 26;
    }
}

} // namespace

PlannedStep DayPlan::next()
{
    if (chance(m_isConnected ? 6 : 18))
        m_isConnected = !m_isConnected;
    PlannedStep planned{.step = {.action = drawAction(),
                                 .ticket = ++m_ticket,
                                 .isConnected = m_isConnected,
                                 .sellsOnline = chance(m_isConnected ? 75 : 5),
                                 .splitsPayment = chance(30),
                                 .retries = chance(80),
                                 .reloadsAll = chance(50)}};
    for (int pieces = between(1, 4); pieces > 0; --pieces)
        planned.step.basket.push_back(plannedItems.at(between(0, int(plannedItems.size()) - 1)));
    if (m_isConnected && chance(35))
        drawRequestFault(planned);
    if (chance(30))
        drawTillFault(planned);
    return planned;
}

// The standard distributions differ between libraries, and a seed has to replay anywhere.
int DayPlan::between(int lowest, int highest)
{
    return lowest + int(m_random() % unsigned(highest - lowest + 1));
}

Step::Action DayPlan::drawAction()
{
    constexpr std::pair<Step::Action, int> percentages[]{{Hold, 8},        {Resume, 8}, {Return, 7},
                                                         {TakeDeposit, 6}, {Reload, 2}, {Wait, 3}};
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
    planned.struck = chance(30) ? 4 : 1;
    if (step.action == TakeDeposit) {
        planned.operation = "create_payment_entry";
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
    const int write = between(1, writesOf(planned.step.action));
    if (chance(70))
        planned.step.disk = {.firstFailingWrite = write, .failingWrites = chance(50) ? 1 : 1000};
    else if (chance(75))
        planned.step.disk.fatalWrite = write;
    else
        planned.endsWithKill = true;
}
