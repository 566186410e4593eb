// Draws the steps of a shop day, and their faults, from a seed.
#pragma once

#include "support/fault_run/till_protocol.h"

#include <random>

// What happens to a request of the step's main operation.
enum class RequestFault { None, Refused, Unavailable, Dropped, AnswerDropped, AnswerCutOff, AnswerLate, TillKilled };

struct PlannedStep
{
    Step step;
    RequestFault fault = RequestFault::None;
    QString operation;
    // How many requests pass before the fault, and how many it strikes.
    int spared = 0;
    int struck = 1;
    bool endsWithKill = false;
};

// Neither batches nor serials, and no offer that applies by itself.
extern const std::vector<std::string> plannedItems;

class DayPlan
{
public:
    explicit DayPlan(unsigned seed) : m_random(seed) {}

    // A return's invoice is left to the caller.
    PlannedStep next();

private:
    int between(int lowest, int highest);
    bool chance(int percent) { return between(1, 100) <= percent; }
    Step::Action drawAction();
    void drawRequestFault(PlannedStep &planned);
    void drawTillFault(PlannedStep &planned);

    std::mt19937 m_random;
    int m_ticket = 0;
    bool m_isConnected = true;
};
