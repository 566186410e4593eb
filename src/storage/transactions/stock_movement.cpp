/*
 * Moves the stored quantities of items and batches by what a transaction's lines hold, then sets
 * the status of their serials. Applying and undoing run through the same helpers and differ in the
 * direction they pass, except that undoing first asks whether a serial has moved again since.
 */
#include "storage/transactions/stock_movement.h"

#include "core/lists.h"
#include "core/logging.h"
#include "core/money.h"
#include "domain/transactions/pos_transaction.h"
#include "storage/items/item_batch_dao.h"
#include "storage/items/item_dao.h"
#include "storage/items/item_details_dao.h"
#include "storage/items/item_serial_dao.h"
#include "storage/transactions/transaction_dao.h"

namespace {

const Logger logger = makeLogger("Transaction Repository");

// The values are the signs that a quantity is multiplied by, so 3 pieces going out add -3 to the
// stock.
enum class Direction { Out = -1, In = 1 };

Direction directionOf(const POSTransaction &transaction)
{
    return transaction.transactionType == TransactionType::Sales ? Direction::Out : Direction::In;
}

double quantityInDefaultUnit(Connection &db, const POSTransactionItem &line)
{
    // Only the units are filled in, for the conversion. A line of 2 in a unit with factor 12 gives
    // 24; where no factor is found, the quantity counts as it stands.
    const POSItem item{.uoms = ItemDetailsDAO::getUnitsByItemCode(db, line.id)};
    return line.quantity * item.conversionFactorOf(line.selectedUOM.value_or(QString())).value_or(1);
}

void moveQuantities(Connection &db, const POSTransaction &transaction, Direction direction)
{
    for (const auto &line : transaction.items) {
        // Passes over the line's batch as well, while moveSerial() still handles its serial.
        if (!POSItemDAO::getById(db, line.id)) {
            logger.info("Item " + line.id + " is not stored, so its stock is not updated");
            continue;
        }
        const double amount = std::to_underlying(direction) * quantityInDefaultUnit(db, line);
        logger.info("Updating item quantity for " + line.id + " by " + asShortest(amount));
        POSItemDAO::addToQuantity(db, line.id, amount);
        if (const auto batch = line.batchNumber.value_or(QString()); !batch.isEmpty()) {
            logger.info("Updating batch quantity for " + batch + " by " + asShortest(amount));
            POSItemBatchDAO::addToQuantity(db, batch, amount);
        }
    }
}

void moveSerial(Connection &db, const POSTransactionItem &line, Direction direction)
{
    const auto &number = *line.serialNumber;
    // A serial that is not stored yet takes its item and batch from the line; a stored one keeps
    // its own and changes only its status.
    auto serial =
        POSItemSerialDAO::getBySerialNumber(db, number).value_or(POSSerial{number, line.id, line.batchNumber});
    serial.status = direction == Direction::Out ? "Delivered" : "Active";
    POSItemSerialDAO::saveEntities(db, {serial});
}

bool hasSerial(const POSTransactionItem &line)
{
    return line.serialNumber && !line.serialNumber->isEmpty();
}

} // namespace

void StockMovement::apply(Connection &db, const POSTransaction &transaction)
{
    const auto direction = directionOf(transaction);
    moveQuantities(db, transaction, direction);
    for (const auto &line : filtered(transaction.items, hasSerial))
        moveSerial(db, line, direction);
}

void StockMovement::undo(Connection &db, const POSTransaction &transaction)
{
    const auto direction = directionOf(transaction) == Direction::Out ? Direction::In : Direction::Out;
    moveQuantities(db, transaction, direction);
    for (const auto &line : filtered(transaction.items, hasSerial)) {
        // Quantities are sums, but a status holds just the last move. If row 5 sold a serial and
        // row 8 took it back, undoing row 5 leaves it "Active". The transaction needs its row id
        // for this.
        if (!POSTransactionDAO::isSerialUsedAfter(db, *line.serialNumber, *transaction.dbTransactionId))
            moveSerial(db, line, direction);
    }
}
