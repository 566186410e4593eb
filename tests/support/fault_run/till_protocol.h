// What a fault run and its till say to each other: one JSON object a line, over the till's standard input and output.
#pragma once

#include "core/json.h"
#include "support/base/manual_clock.h"

#include <chrono>
#include <map>
#include <vector>

// Each step starts this much after the one before it on the till's clock, and a till that starts again takes it up
// from the start of the step in which it died. The shop keeps the same time, and dates a closing by it.
inline constexpr std::chrono::seconds stepDuration{20};

// When the step of this number starts, counted from 1; 0 is the start of the day.
inline QDateTime startOfStep(int step)
{
    return ManualClock().now().addSecs(step * stepDuration.count());
}

// The till's first line of input. It answers as it does to a step.
struct TillSetup
{
    std::string dataFolder;
    std::string databasePath;
    std::map<std::string, std::string> secrets;
    int stepsDone = 0;
    bool isConnected = true;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TillSetup, dataFolder, databasePath, secrets, stepsDone, isConnected)

// Counted in SQLite's writes to its files, from 1 at the start of a step. 0 is never.
struct DiskFault
{
    int firstFailingWrite = 0;
    int failingWrites = 0;
    // The till dies halfway through this one.
    int fatalWrite = 0;
    // The machine loses its power as this one starts, and with it what was written since each file's last sync. When
    // the write tears, half of it is on the disk.
    int powerCutWrite = 0;
    bool tearsWrite = false;
    // For the whole step, which may be one of several in a row: the file refuses to mark a sale as booked, as a disk
    // might refuse the pages of one table, while sales can still be stored and deleted.
    bool refusesMarks = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DiskFault, firstFailingWrite, failingWrites, fatalWrite, powerCutWrite, tearsWrite,
                                   refusesMarks)

struct Step
{
    enum class Action { Sell, Hold, Resume, Return, TakeDeposit, Reload, Wait, CloseShift };

    Action action = Action::Wait;
    // Names the customer's visit, whatever ids the till gives it: it is the notes of a sale and the amount of a
    // deposit.
    int ticket = 0;
    bool isConnected = true;
    bool sellsOnline = true;
    // One piece for each entry.
    std::vector<std::string> basket;
    // A further piece of an item sold by batch, or by serial, from that batch or with that serial. Only in a sale made
    // online: one made offline goes to the server without them.
    std::string batch;
    std::string serial;
    bool splitsPayment = false;
    // Whether the cashier sends a stored transaction again after an error, or gives it up.
    bool retries = true;
    bool reloadsAll = true;
    std::string returnedInvoice;
    // The cash that the drawer holds, which the cashier enters when closing the shift.
    double countedCash = 0;
    DiskFault disk;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Step, action, ticket, isConnected, sellsOnline, basket, batch, serial, splitsPayment,
                                   retries, reloadsAll, returnedInvoice, countedCash, disk)

// The one key of every line.
namespace TillWord {

inline constexpr char setUp[] = "setUp";
inline constexpr char step[] = "step";
// The till's requests run out of time. It says the same once they have.
inline constexpr char timeOut[] = "timeOut";
// Asks for the open shift's expected amounts, and answers with its id and them by payment method.
inline constexpr char amounts[] = "amounts";
// The till is quit as a cashier quits it, and ends by itself.
inline constexpr char quit[] = "quit";

// The ticket that the cashier has resumed.
inline constexpr char resumed[] = "resumed";
// The screen shows the transaction as completed, in the shift that it names and at the time on the till's clock.
inline constexpr char succeeded[] = "succeeded";
// An exception that no disk fault explains.
inline constexpr char threw[] = "threw";
inline constexpr char done[] = "done";

} // namespace TillWord
