// Holds three accounts of a day against each other: what the cashier saw, the till's file and the server's ledger.
#pragma once

#include "sandbox/shop/shop.h"
#include "support/fault_run/fault_run.h"
#include "support/fault_run/till_protocol.h"

#include <set>

// It reads the file with SQL of its own, and only while a till has it open, so that recovering it is left to the till.
class Audit
{
public:
    Audit(sandbox::Shop &shop, QString databasePath, FaultRunReport &report)
        : m_shop(shop), m_databasePath(std::move(databasePath)), m_report(report)
    {}

    void begin(const Step &step);
    void noteResumed(int ticket) { m_current = ticket; }
    void noteSuccess(const nlohmann::json &value);
    void noteKill(bool isPowerCut);
    // A till that is quit writes what it still owes once more, and a disk that still fails loses it, as with a kill.
    void noteQuit();
    // Once the till is at rest again. Gives the step's bookings their tickets.
    void end(const Step &step);

    // A sale that is on the server, and that no earlier call has named. Empty when there is none.
    std::string takeReturnableInvoice();
    // Of every shift when none is named.
    int queuedCount(const std::string &shift = {}) const;
    // Of each queued sale by its local id: its ticket, when it was made, and its shift as the server has it.
    std::map<std::string, std::string> describeQueued() const;
    // The one that the till's file holds as open; empty when none is.
    std::string openShift() const;
    // The cash that the drawer holds in the shift: its opening amount, and the cash of every transaction that the
    // cashier saw completed in it, as booked or else as stored.
    double drawer(const std::string &shift) const;

    // `shiftAmounts` is what the till expects to have taken in its open shift by each payment method.
    void checkBooks(const std::string &shift, const sandbox::Amounts &shiftAmounts);
    // Each closed shift whose sales have all gone up was closed with the cash in its drawer, and the server's books
    // hold that cash. Checks each shift once.
    void checkClosedShifts();
    // For a till that has uploaded and downloaded everything.
    void checkStockAgainstServer();

private:
    struct Ticket
    {
        Step::Action action = Step::Action::Sell;
        int pieces = 0;
        bool hasBatch = false;
        bool hasSerial = false;
        bool hasSucceeded = false;
        // The till's open shift when it succeeded.
        std::string shift;
        // The disk failed, and the till died before it could have written again.
        bool mayBeUnrecorded = false;
        std::vector<sandbox::Booking> bookings;
    };
    struct Record;

    std::vector<Record> readRecords() const;
    std::string cashMethod() const;
    // The server's books, but each sale only once and only those that the cashier saw completed.
    double bookedCash(const sandbox::Shift &shift) const;
    sandbox::Amounts readStock() const;
    sandbox::Amounts readStockBeforeRecords() const;
    void checkFile();
    void checkWhole(const Record &record);
    void checkTicket(int number, const Ticket &ticket, const std::vector<const Record *> &records);
    void find(const std::string &finding);

    sandbox::Shop &m_shop;
    const QString m_databasePath;
    FaultRunReport &m_report;
    std::map<int, Ticket> m_tickets;
    int m_stepNumber = 0;
    int m_current = 0;
    bool m_isDiskFailing = false;
    bool m_isConnected = true;
    std::set<int> m_sinceDiskFailed;
    std::size_t m_bookingsSeen = 0;
    std::vector<std::string> m_returnable;
    std::set<std::string> m_checkedShifts;
    sandbox::Amounts m_stockBeforeRecords;
};
