/*
 * Looks up batches and serials in the local item repository and decides whether a cart line may
 * take them. The checks compare the line in the cart with its edited copy, and return an error
 * text or nothing. They rest on getBatches() and getAvailableSerials(), whose text search also
 * finds partial matches, so an exact comparison follows the lookup. A task that needs this object
 * after a wait copies it first.
 */
#include "services/cart/item_tracking.h"

#include "core/dates.h"
#include "core/lists.h"
#include "core/localizations.h"
#include "core/money.h"
#include "services/session/pos_session.h"

namespace {

bool hasBatch(const CartLine &line)
{
    return line.batchCode && !line.batchCode->isEmpty();
}

} // namespace

bool lacksTracking(const CartLine &line)
{
    return (line.isSerialRequired && !line.serialNumber) || (line.isBatchRequired && !line.batchCode);
}

ItemTracking::ItemTracking(std::shared_ptr<POSSession> session, TransactionType transactionType)
    : m_session(std::move(session)), m_transactionType(transactionType)
{}

Task<std::vector<POSBatch>> ItemTracking::getBatchListByItemCode(QString itemCode, QString batchText) const
{
    return m_session->dbController().getPOSItemRepository().getBatchesByItemCode(itemCode, batchText);
}

Task<std::optional<POSBatch>> ItemTracking::getBatchBySerialNumber(QString itemCode, QString serialNumber) const
{
    return m_session->dbController().getPOSItemRepository().getBatchWithSpecificSerial(itemCode, serialNumber);
}

Task<std::vector<POSBatch>> ItemTracking::getBatches(QString itemCode, QString batchText, QString serialNumber) const
{
    const auto self = *this;
    if (!serialNumber.isEmpty()) {
        if (const auto batch = co_await self.getBatchBySerialNumber(itemCode, serialNumber))
            co_return std::vector{*batch};
    }
    co_return co_await self.getBatchListByItemCode(itemCode, batchText);
}

Task<std::optional<QString>> ItemTracking::getExpiryDate(QString itemCode, QString batchId) const
{
    const auto batch = co_await findBatch(itemCode, batchId, {});
    co_return batch.and_then(&POSBatch::expiryDate).transform(DateTimeHelper::convertTimeStampToDate);
}

Task<std::vector<POSSerial>> ItemTracking::getAvailableSerials(QString itemCode, QString batchId,
                                                               QString serialText) const
{
    const auto self = *this;
    const auto serials =
        co_await m_session->dbController().getPOSItemRepository().getSerialsByItemCode(itemCode, serialText, batchId);
    co_return filtered(serials, [&](const POSSerial &serial) {
        return (batchId.isEmpty() || serial.batchNumber == batchId) && !self.isSerialInCart(serial.serialNumber);
    });
}

bool ItemTracking::isSerialInCart(const QString &serialNumber) const
{
    return std::ranges::any_of(m_session->currentTransaction()->cart.lines(),
                               [&](const CartLinePtr &line) { return line->serialNumber == serialNumber; });
}

Task<ValidationError> ItemTracking::validateEnteredBatch(CartLinePtr line, CartLine edited) const
{
    // A missing batch is no error here, so a line that still waits for one can be stepped up;
    // hasEnteredValidBatch() refuses it on saving.
    if (!edited.isBatchRequired || !hasBatch(edited))
        co_return std::nullopt;
    const auto self = *this;
    const auto batch = co_await findBatch(edited.id, *edited.batchCode, edited.serialNumber.value_or(QString()));
    if (!batch)
        co_return valueOf("batch_no_isn't_valid");
    if (!self.holdsEnough(*batch, line, edited))
        co_return valueOfFormat("invalid_qty", {asShortest(batch->quantity)});
    // Searches within the batch's value instead of testing for equality, because that value is a
    // timestamp and the line holds just a date.
    if (batch->expiryDate && !batch->expiryDate->contains(edited.expiryDate.value_or(QString())))
        co_return valueOf("expiry_date_isn't_valid");
    co_return std::nullopt;
}

Task<ValidationError> ItemTracking::hasEnteredValidBatch(CartLinePtr line, CartLine edited) const
{
    if (!edited.isBatchRequired)
        co_return std::nullopt;
    if (!hasBatch(edited))
        co_return valueOf("batch_no_is_req");
    const auto self = *this;
    if (auto error = co_await self.validateEnteredBatch(line, edited))
        co_return error;
    // The date is demanded only if the batch has one, and looked up only if the line has none.
    if (edited.expiryDate.value_or(QString()).isEmpty() && co_await self.getExpiryDate(edited.id, *edited.batchCode))
        co_return valueOf("expiry_date_is_req");
    co_return std::nullopt;
}

Task<ValidationError> ItemTracking::hasEnterValidSerial(CartLinePtr line, CartLine edited) const
{
    if (!edited.isSerialRequired)
        co_return std::nullopt;
    if (edited.serialNumber.value_or(QString()).isEmpty())
        co_return valueOf("serial_no_is_req");
    // An unchanged serial must pass before the lookup, because getAvailableSerials() leaves out
    // serials held in the cart, and this very line holds it.
    if (edited.serialNumber == line->serialNumber)
        co_return std::nullopt;
    const QString number = *edited.serialNumber;
    const auto serials = co_await getAvailableSerials(edited.id, edited.batchCode.value_or(QString()), number);
    if (std::ranges::find(serials, number, &POSSerial::serialNumber) == serials.end())
        co_return valueOf("serial_no_isn't_valid");
    co_return std::nullopt;
}

Task<std::optional<POSBatch>> ItemTracking::findBatch(QString itemCode, QString batchId, QString serialNumber) const
{
    const auto batches = co_await getBatches(itemCode, batchId, serialNumber);
    // The search matches part of an ID, so looking for B1 may also give B10. For a serial with its
    // own batch, only that batch comes back, so a different batch ID entered with it is not found.
    const auto *batch = firstWhere(batches, [&](const POSBatch &candidate) { return candidate.batchId == batchId; });
    co_return batch ? std::optional(*batch) : std::nullopt;
}

bool ItemTracking::holdsEnough(const POSBatch &batch, const CartLinePtr &line, const CartLine &edited) const
{
    // A return adds to the batch.
    if (m_transactionType == TransactionType::Returns)
        return true;
    // The line itself is skipped, since its edited quantity replaces the old one. With 10 in the
    // batch and 6 on other lines, an edited 4 gives 6 + 4 - 10 = 0 and fits, while 5 gives 1 and
    // does not. Lines in different units can be added up because each is counted in its default
    // unit.
    const double onOtherLines = sumOf(m_session->currentTransaction()->cart.lines(), [&](const CartLinePtr &other) {
        const bool sharesBatch = other != line && other->id == edited.id && other->batchCode == batch.batchId;
        return sharesBatch ? other->quantityInDefaultUnit() : 0;
    });
    // A tiny floating-point remainder must not refuse a quantity that uses up the batch exactly.
    return withoutNoise(onOtherLines + edited.quantityInDefaultUnit() - batch.quantity) <= 0;
}
