/*
 * Compares a till's database file with the books of a sandbox shop while kills, power cuts,
 * failing disks and lost connections disturb the till. begin() opens a ticket for the step and has
 * to come first, since noteSuccess() and end() look tickets up and throw for an unknown one. The
 * notes gather what the till claimed, and end() adds what the server booked. The checks read the
 * file afresh and hold it against these tickets and the shop. Whatever does not fit goes through
 * find() into the report, next to its counters.
 */
#include "support/fault_run/audit.h"

#include "core/lists.h"
#include "support/fault_run/day_plan.h"

#include <SQLiteCpp/SQLiteCpp.h>

using enum Step::Action;

// A stored sale, return or payment entry. What leaves the till is negative.
struct Audit::Record
{
    // The query in readRecords() yields these states as the numbers 0 to 3, so the order here must
    // match its CASE.
    enum class State { Held, Draft, Queued, Synced };

    // Empty for a payment entry.
    std::string localId;
    std::string shift;
    // 0 for a return, which has no notes.
    int ticket = 0;
    State state = State::Synced;
    // Whether the stored row has a server id.
    bool hasInvoice = false;
    double total = 0;
    double paid = 0;
    // The sum of the item quantities, positive for a return too.
    int pieces = 0;
    std::string made;
};

namespace {

// Opens the file anew on each call, read-only, and waits up to 2000 ms for a lock that the till
// may hold.
void forEachRow(const QString &path, const char *query, const std::function<void(SQLite::Statement &)> &visit)
{
    const SQLite::Database file(path.toStdString(), SQLite::OPEN_READONLY, 2000);
    SQLite::Statement row(file, query);
    while (row.executeStep())
        visit(row);
}

// The query has to give one row for each key, because a later row replaces an earlier one.
sandbox::Amounts readAmounts(const QString &path, const char *query)
{
    sandbox::Amounts amounts;
    forEachRow(path, query, [&](auto &row) { amounts[row.getColumn(0)] = row.getColumn(1); });
    return amounts;
}

// Leaves room for floating-point noise but not for a cent: 10.003 passes for 10, while 10.01 does
// not.
bool differ(double amount, double other)
{
    return std::abs(amount - other) > 0.004;
}

std::string versus(double amount, double expected)
{
    return sandbox::amountText(amount) + " instead of " + sandbox::amountText(expected);
}

} // namespace

void Audit::begin(const Step &step)
{
    // A step and its ticket share one number. Sales carry it in their notes, which is how stored
    // records and bookings find their way back to the ticket.
    m_stepNumber = m_current = step.ticket;
    m_tickets[step.ticket] = {.action = step.action,
                              .pieces = int(step.basket.size()) + int(!step.batch.empty()) + int(!step.serial.empty()),
                              .hasBatch = !step.batch.empty(),
                              .hasSerial = !step.serial.empty()};
    m_isDiskFailing = step.disk.failingWrites > 0 || step.disk.refusesMarks;
    m_isConnected = step.isConnected;
    // The snapshot that end() compares with. It is taken only offline, where no figures from the
    // server can change the stock in between.
    if (!step.isConnected)
        m_stockBeforeRecords = readStockBeforeRecords();
}

void Audit::noteSuccess(const nlohmann::json &value)
{
    Ticket &ticket = m_tickets.at(m_current);
    ticket.hasSucceeded = true;
    ticket.shift = value.value("shift", "");
    // The shop dates a closing by the time that it keeps for the step. A till whose clock ran ahead of it would sell
    // into a shift after the shop had closed it, and the shop would refuse those sales for ever.
    const QDateTime completed = QDateTime::fromString(QString::fromStdString(value.value("at", "")), Qt::ISODateWithMs);
    if (!completed.isValid() || completed > m_shop.now())
        find("ticket " + std::to_string(m_current) + " was completed at " + value.value("at", "no time")
             + " on the till's clock, after the shop's time "
             + m_shop.now().toUTC().toString(Qt::ISODateWithMs).toStdString());
    // Whatever is neither a return nor a deposit counts as a sale, a resumed one included.
    ++(ticket.action == Return        ? m_report.returns
       : ticket.action == TakeDeposit ? m_report.paymentEntries
                                      : m_report.sales);
    m_report.offlineReturns += int(ticket.action == Return && !m_isConnected);
    m_report.resumedSales += int(ticket.action == Hold);
    m_report.batchSales += int(ticket.hasBatch);
    m_report.serialSales += int(ticket.hasSerial);
    // Collects the tickets that succeeded on a failing disk. A success on a healthy disk empties
    // the set: if 7 and 8 succeed while writes fail and 9 succeeds after that, a later quit
    // excuses none of them. Without 9, it excuses 7 and 8.
    if (m_isDiskFailing)
        m_sinceDiskFailed.insert(m_current);
    else
        m_sinceDiskFailed.clear();
}

void Audit::noteKill(bool isPowerCut)
{
    ++(isPowerCut ? m_report.powerCuts : m_report.kills);
    noteQuit();
}

// Once the till is gone, what it could not write may be gone too, so checkTicket() counts these
// tickets as unconfirmed when the server has them and the file does not. Emptying the set keeps a
// second quit from marking them again.
void Audit::noteQuit()
{
    for (const int number : std::exchange(m_sinceDiskFailed, {}))
        m_tickets.at(number).mayBeUnrecorded = true;
}

void Audit::end(const Step &step)
{
    // The position is kept between steps, so each booking in the ledger is handed to a ticket
    // once.
    for (; m_bookingsSeen < m_shop.ledger.size(); ++m_bookingsSeen) {
        const sandbox::Booking &booking = m_shop.ledger[m_bookingsSeen];
        // A sale made offline may reach the server during a later step, so its ticket comes from
        // its notes and not from the current step.
        const int number = booking.wasOffline ? std::stoi(m_shop.sale(booking.document).notes) : m_current;
        m_tickets.at(number).bookings.push_back(booking);
        if (booking.kind == sandbox::Booking::Kind::Sale)
            m_returnable.push_back(booking.document);
    }

    // With a connection, the server's figures replace the till's at any time.
    if (step.isConnected)
        return;
    // Stored sales are added back to the stock, so a sale of 2 that lowers it from 100 to 98 still
    // comes to 100. A difference means that the stock and the record were not written together.
    for (const auto &[item, stock] : readStockBeforeRecords()) {
        if (differ(stock, m_stockBeforeRecords[item]))
            find("the stock of " + item + " and its stored sales come to " + versus(stock, m_stockBeforeRecords[item]));
    }
}

// Hands out the latest invoice first and each one once, so that no sale is returned twice. Empty
// when there is none.
std::string Audit::takeReturnableInvoice()
{
    if (m_returnable.empty())
        return {};
    const std::string invoice = m_returnable.back();
    m_returnable.pop_back();
    return invoice;
}

// An empty shift counts the queued records of all shifts.
int Audit::queuedCount(const std::string &shift) const
{
    return int(std::ranges::count_if(readRecords(), [&](const Record &record) {
        return record.state == Record::State::Queued && (shift.empty() || record.shift == shift);
    }));
}

std::map<std::string, std::string> Audit::describeQueued() const
{
    std::map<std::string, std::string> queued;
    for (const Record &record : readRecords()) {
        if (record.state != Record::State::Queued)
            continue;
        // Whether the shop has already closed the shift matters here, because it can explain why a
        // record stays in the queue.
        const auto *shift =
            firstWhere(m_shop.shifts, [&](const sandbox::Shift &shift) { return shift.id == record.shift; });
        const std::string closing = !shift ? "unknown to the server"
                                    : shift->closed.isValid()
                                        ? "closed at " + shift->closed.toUTC().toString(Qt::ISODateWithMs).toStdString()
                                        : "open";
        queued[record.localId] = "ticket " + std::to_string(record.ticket) + ", made at " + record.made
                                 + " in the shift " + record.shift + ", " + closing;
    }
    return queued;
}

std::string Audit::openShift() const
{
    std::string shift;
    // Each row overwrites the one before, so the open shift with the highest row id wins. The
    // result is empty when none is open.
    forEachRow(m_databasePath, "SELECT shiftId FROM POSShiftEntity WHERE NOT isClosed ORDER BY dbShiftId",
               [&](auto &row) { shift = row.getColumn(0).getString(); });
    return shift;
}

// The id of the first method of the type "Cash". The shop must have one, as the result is used
// without a test.
std::string Audit::cashMethod() const
{
    return firstWhere(m_shop.paymentMethods, [](const sandbox::PaymentMethod &method) { return method.type == "Cash"; })
        ->id;
}

// The cash that should lie in the till: the opening amount plus each successful ticket of the
// shift. A ticket that the server has booked counts with its first booking, any other with what
// the file holds. With an opening of 100, a booked sale of 30, a queued one of 20 and a booked
// return of 10, that is 140.
double Audit::drawer(const std::string &shift) const
{
    // Reads only records that are still to be sent; synced ones are counted through their
    // bookings. A return counts as negative.
    constexpr auto query = R"(
        SELECT CAST(notes AS INTEGER), IIF(transactionType = 'Sales', 1, -1) * paidAmount
        FROM POSTransactionEntity JOIN POSPaymentEntity USING (dbTransactionId)
        WHERE paymentMethod = ? AND NOT isSynced AND NOT isHeld AND NOT isDraft)";
    std::map<int, double> stored;
    {
        const SQLite::Database file(m_databasePath.toStdString(), SQLite::OPEN_READONLY, 2000);
        SQLite::Statement row(file, query);
        row.bind(1, cashMethod());
        // Adds up by ticket, since a sale may have several cash payments.
        while (row.executeStep())
            stored[row.getColumn(0)] += row.getColumn(1).getDouble();
    }
    double cash = withId(m_shop.shifts, shift).openingAmounts[cashMethod()];
    for (const auto &[number, ticket] : m_tickets) {
        if (!ticket.hasSucceeded || ticket.shift != shift)
            continue;
        if (!ticket.bookings.empty())
            cash += ticket.bookings.front().payments.contains(cashMethod())
                        ? ticket.bookings.front().payments.at(cashMethod())
                        : 0;
        else if (stored.contains(number))
            cash += stored[number];
    }
    return sandbox::rounded(cash);
}

// The shop's cash for the shift without the bookings that drawer() leaves out: those of tickets
// whose success was not seen, and repeats of the same local id. If a sale of 30 was booked twice
// on an opening of 100, the shop has 160 and this gives 130, as drawer() does.
double Audit::bookedCash(const sandbox::Shift &shift) const
{
    double cash = m_shop.expectedAmounts(shift)[cashMethod()];
    for (const auto &[number, ticket] : m_tickets) {
        std::set<std::string> localIds;
        for (const sandbox::Booking &booking : ticket.bookings) {
            // Noted for bookings of other shifts too, so that a repeat is recognised wherever the
            // first one went.
            const bool isRepeat = !localIds.insert(booking.localId).second;
            if (booking.shift == shift.id && (!ticket.hasSucceeded || isRepeat)
                && booking.payments.contains(cashMethod()))
                cash -= booking.payments.at(cashMethod());
        }
    }
    return sandbox::rounded(cash);
}

void Audit::checkClosedShifts()
{
    const auto records = readRecords();
    // A shift can be judged once it is closed, nothing of it is queued and each successful ticket
    // has a booking. Until then the books may still change. A lost ticket keeps its shift out of
    // this check for good, but checkTicket() reports it.
    const auto isSettled = [&](const sandbox::Shift &shift) {
        const auto isWaiting = [&](const Record &record) {
            return record.shift == shift.id && record.state == Record::State::Queued;
        };
        return shift.closed.isValid() && m_checkedShifts.count(shift.id) == 0
               && std::ranges::none_of(records, isWaiting)
               && std::ranges::none_of(m_tickets, [&](const auto &numbered) {
                      const Ticket &ticket = numbered.second;
                      return ticket.hasSucceeded && ticket.shift == shift.id && ticket.bookings.empty();
                  });
    };
    for (const sandbox::Shift &shift : m_shop.shifts) {
        if (!isSettled(shift))
            continue;
        // Marks the shift before comparing, so that a difference is reported once and not again at
        // each call.
        m_checkedShifts.insert(shift.id);
        const double counted = drawer(shift.id);
        const auto sent = shift.closingAmounts.find(cashMethod());
        if (sent == shift.closingAmounts.end() || differ(sent->second, counted))
            find("the shift " + shift.id + " was closed with a count of "
                 + versus(sent == shift.closingAmounts.end() ? 0 : sent->second, counted));
        if (const double booked = bookedCash(shift); differ(booked, counted))
            find("the books of the shift " + shift.id + " hold the cash " + versus(booked, counted));
    }
}

// Looks at the whole file and all tickets, but adds up expected amounts only for the given shift.
// An empty shift starts from no opening amounts.
void Audit::checkBooks(const std::string &shift, const sandbox::Amounts &shiftAmounts)
{
    checkFile();

    // Returns have no notes, so the ticket of a return is found through the local id in its
    // booking.
    std::map<std::string, int> ticketOfLocalId;
    for (const auto &[number, ticket] : m_tickets) {
        for (const sandbox::Booking &booking : ticket.bookings)
            ticketOfLocalId[booking.localId] = number;
    }
    const auto records = readRecords();
    std::map<int, std::vector<const Record *>> completed;
    sandbox::Amounts expected = shift.empty() ? sandbox::Amounts() : withId(m_shop.shifts, shift).openingAmounts;
    for (const Record &record : records) {
        checkWhole(record);
        // Held and draft records are checked for wholeness only, as they do not count as completed
        // sales.
        if (record.state == Record::State::Held || record.state == Record::State::Draft)
            continue;
        const int number = record.ticket != 0 ? record.ticket : ticketOfLocalId[record.localId];
        completed[number].push_back(&record);
        if (record.state != Record::State::Synced || record.shift != shift)
            continue;

        const auto isOfRecord = [&](const sandbox::Booking &booking) { return booking.localId == record.localId; };
        const auto *booking = firstWhere(m_tickets[number].bookings, isOfRecord);
        if (!booking) {
            find(record.localId + " is marked as synced, but the server does not have it");
            continue;
        }
        if (differ(record.total, booking->total))
            find(record.localId + " is stored with the total " + versus(record.total, booking->total));
        // Uses the amounts that the server booked, while the total above was compared with the
        // stored one.
        for (const auto &[method, amount] : booking->payments)
            expected[method] += amount;
    }

    // These four are counted again over all tickets below, so without the reset each call would
    // add to the last. The other counters keep growing.
    m_report.lost = m_report.doubled = m_report.resent = m_report.unconfirmed = 0;
    for (const auto &[number, ticket] : m_tickets)
        checkTicket(number, ticket, completed[number]);
    for (const auto &[method, amount] : shiftAmounts) {
        if (differ(amount, expected[method]))
            find("the shift expects by " + method + " " + versus(amount, expected[method]));
    }
}

void Audit::checkStockAgainstServer()
{
    sandbox::Amounts stock = readStock();
    for (const std::string &item : soldItems) {
        if (differ(stock[item], m_shop.items[item].stock))
            find("the stock of " + item + " is " + versus(stock[item], m_shop.items[item].stock));
    }
}

std::vector<Audit::Record> Audit::readRecords() const
{
    // The column order must match the reads below. Payments and items are summed apart, since
    // joining both directly would multiply rows: 2 payments and 3 items would give 6. The left
    // joins keep a transaction that lost either, and its missing sum reads as 0. A payment entry
    // carries its ticket number as its amount, so ticket 12 is a deposit of 12, and UNION ALL
    // keeps an entry that was stored twice.
    constexpr auto query = R"(
        SELECT transactionId, shiftId, CAST(notes AS INTEGER),
               CASE WHEN isHeld THEN 0 WHEN isDraft THEN 1 WHEN isSynced THEN 3 ELSE 2 END,
               serverId IS NOT NULL, sign * grandTotal, sign * paid, pieces, timestamp
        FROM (SELECT *, IIF(transactionType = 'Sales', 1, -1) AS sign FROM POSTransactionEntity)
        LEFT JOIN (SELECT dbTransactionId, SUM(paidAmount) AS paid FROM POSPaymentEntity GROUP BY 1)
            USING (dbTransactionId)
        LEFT JOIN (SELECT dbTransactionId, SUM(quantity) AS pieces FROM POSTransactionItemEntity GROUP BY 1)
            USING (dbTransactionId)
        UNION ALL
        SELECT '', shiftId, amount, 3, 1, amount, amount, 1, '' FROM POSPaymentEntryEntity)";
    std::vector<Record> records;
    forEachRow(m_databasePath, query, [&](auto &row) {
        records.push_back({.localId = row.getColumn(0),
                           .shift = row.getColumn(1),
                           .ticket = row.getColumn(2),
                           .state = Record::State(row.getColumn(3).getInt()),
                           .hasInvoice = row.getColumn(4).getInt() != 0,
                           .total = row.getColumn(5),
                           .paid = row.getColumn(6),
                           .pieces = row.getColumn(7),
                           .made = row.getColumn(8)});
    });
    return records;
}

sandbox::Amounts Audit::readStock() const
{
    return readAmounts(m_databasePath, "SELECT itemCode, quantity FROM POSItemEntity");
}

// Storing or deleting a record does not change it.
sandbox::Amounts Audit::readStockBeforeRecords() const
{
    constexpr auto query = R"(
        SELECT id, SUM(IIF(transactionType = 'Sales', quantity, -quantity))
        FROM POSTransactionItemEntity JOIN POSTransactionEntity USING (dbTransactionId) GROUP BY id)";
    // Sales are added back and returns taken off: a stock of 97 after a sale of 4 and a return of
    // 1 gives 100.
    sandbox::Amounts stock = readStock();
    for (const auto &[item, sold] : readAmounts(m_databasePath, query))
        stock[item] += sold;
    return stock;
}

void Audit::checkFile()
{
    // SQLite answers with the single row "ok", or with a row for each problem.
    forEachRow(m_databasePath, "PRAGMA integrity_check", [this](auto &row) {
        if (const std::string verdict = row.getColumn(0); verdict != "ok")
            find("the file is damaged: " + verdict);
    });
    // Gives a row for each orphan, with the table's name first, and none when all is well.
    forEachRow(m_databasePath, "PRAGMA foreign_key_check",
               [this](auto &row) { find("a row of " + row.getColumn(0).getString() + " has lost its parent"); });
}

void Audit::checkWhole(const Record &record)
{
    const auto halfStored = [&](const std::string &how) { find(record.localId + " is half stored: " + how); };
    const Ticket &ticket = m_tickets[record.ticket];
    // Only a sale can be compared with the pieces of its ticket. A return has the number 0 here,
    // and a payment entry is always read as one piece, so for them it is enough not to be empty.
    const bool isSale = record.ticket != 0 && ticket.action != TakeDeposit;
    if (record.pieces == 0 || (isSale && record.pieces != ticket.pieces))
        halfStored("it has " + std::to_string(record.pieces) + " pieces");
    // A held sale is not paid yet.
    if (record.state != Record::State::Held && differ(record.paid, record.total))
        halfStored("its payments come to " + versus(record.paid, record.total));
    if (record.state == Record::State::Draft && !record.hasInvoice)
        halfStored("it was sold offline, but is not queued");
}

void Audit::checkTicket(int number, const Ticket &ticket, const std::vector<const Record *> &records)
{
    const std::string name = "ticket " + std::to_string(number);
    std::set<std::string> localIds;
    for (const sandbox::Booking &booking : ticket.bookings)
        localIds.insert(booking.localId);
    // Counted before the stored records join the set. Bookings with the local ids A, A and B give
    // one resent, and as two different ids remain, the ticket is doubled as well.
    m_report.resent += int(ticket.bookings.size() - localIds.size());
    for (const Record *record : records)
        localIds.insert(record->localId);

    // Sending the same local id again does not double a ticket; a second local id or a second
    // stored record does.
    if (localIds.size() > 1 || records.size() > 1) {
        ++m_report.doubled;
        find(name + " is doubled");
    }
    const bool isQueued = !records.empty() && records.front()->state == Record::State::Queued;
    // The till reported success, yet neither the server nor the queue has the ticket.
    if (ticket.hasSucceeded && ticket.bookings.empty() && !isQueued) {
        ++m_report.lost;
        find(name + " is lost");
    }
    if (ticket.bookings.empty() || !records.empty())
        return;
    // The server has the ticket and the file does not. That is accepted when the till did not
    // report success or may have lost the record with a failing disk.
    if (!ticket.hasSucceeded || ticket.mayBeUnrecorded)
        ++m_report.unconfirmed;
    else
        find(name + " is on the server, but missing from the till's shift");
}

void Audit::find(const std::string &finding)
{
    // The step is the one that begin() saw last, which may be later than the ticket concerned. The
    // finding is filled in last, so that a percent sign in it is not taken for a placeholder.
    m_report.findings << QString("After step %1: %2").arg(m_stepNumber).arg(finding.c_str());
}
