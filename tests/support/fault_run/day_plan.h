// Draws the steps of a shop day, and their faults, from a seed.
#pragma once

#include "support/fault_run/till_protocol.h"

#include <random>

// What happens to a request of the step's main operation.
enum class RequestFault {
    None,
    Refused,
    Unavailable,
    Dropped,
    AnswerDropped,
    AnswerCutOff,
    AnswerLate,
    TillKilled,
    // Only for a batch of sales stored offline: the shop books it, and then reports an error.
    BookedButRefused
};

struct PlannedStep
{
    Step step;
    RequestFault fault = RequestFault::None;
    QString operation;
    // How many requests pass before the fault, and how many it strikes.
    int spared = 0;
    int struck = 1;
    bool endsWithKill = false;
    // The cashier quits the till after the step, and starts it again, which keeps its look-ups beside the file.
    bool endsWithQuit = false;
};

// Neither batches nor serials, and no offer that applies by itself.
extern const std::vector<std::string> plannedItems;
// Sold from one batch, of which the shop has to have plenty.
extern const std::string plannedBatch;
// The serials that a day may sell, by their number from 1.
std::string plannedSerial(int number);
// All that a day may sell.
extern const std::vector<std::string> soldItems;

class DayPlan
{
public:
    // Never more serials than those given.
    DayPlan(unsigned seed, int serials) : m_random(seed), m_serialsLeft(serials) {}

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
    // Those left of a refusal to mark sales as booked.
    int m_refusedSteps = 0;
    int m_serialsLeft;
    int m_serialsDrawn = 0;
    // A line from a batch, and one with a serial, come at least this often in tickets.
    static constexpr int everyTrackedLine = 40;
    int m_lastBatchTicket = 0;
    int m_lastSerialTicket = 0;
};
