/*
 * Holds the entered batch, expiry date and serial beside the choices they are matched against.
 * Showing a line clears the choices, which are supplied afterwards; until then no text names a
 * batch. A serial can settle the batch, and a batch settles the date, with serial and date picks
 * both passing through the batch setter.
 */
#include "components/cart/editor/tracking_entry.h"

#include "core/dates.h"
#include "core/lists.h"
#include "core/text.h"
#include "domain/cart/cart_line.h"

namespace {

QString expiryDateOf(const POSBatch &batch)
{
    return DateTimeHelper::convertTimeStampToDate(batch.expiryDate.value_or(QString()));
}

std::optional<QString> unlessEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

void TrackingEntry::show(const CartLine &line, BatchChoice choice)
{
    m_batches.clear();
    m_serials.clear();
    // Both start equal, so naming the line's own batch again does not announce a change.
    m_batch = m_pricedBatch = line.batchCode.value_or(QString());
    m_expiryDate = line.expiryDate.value_or(QString());
    m_serial = line.serialNumber.value_or(QString());

    m_isBatchRequired = line.isBatchRequired;
    // Decided once from the line's own batch, not from later typing; otherwise WhenMissing would
    // lock the field after its first character. The serial below works alike.
    m_canPickBatch = line.isBatchRequired
                     && (choice == BatchChoice::Always || (choice == BatchChoice::WhenMissing && m_batch->isEmpty()));
    m_canPickSerial = line.isSerialRequired && choice != BatchChoice::Never && m_serial->isEmpty();
    emit changed();
}

void TrackingEntry::setChoices(std::vector<POSBatch> batches, std::vector<POSSerial> serials)
{
    m_batches = std::move(batches);
    m_serials = std::move(serials);
    // A line that got its batch from a serial, or from the server, comes without the date that saving asks for.
    if (const auto *own = findBatch(m_batch); own && m_expiryDate->isEmpty())
        m_expiryDate = expiryDateOf(*own);
    emit changed();
}

void TrackingEntry::writeInto(CartLine &line) const
{
    // Text of nothing but spaces is stored as no batch, and the serial is treated the same way.
    line.batchCode = unlessEmpty(m_batch->trimmed());
    line.expiryDate = unlessEmpty(m_expiryDate);
    line.serialNumber = unlessEmpty(m_serial->trimmed());
}

// A field that holds a whole choice offers all of them, so that another can be picked without emptying it first.
QStringList TrackingEntry::batches() const
{
    const QString wanted = findBatch(m_batch) ? QString() : batch();
    QStringList ids;
    for (const POSBatch &candidate : m_batches) {
        if (containsIgnoreCase(candidate.batchId, wanted))
            ids.append(candidate.batchId);
    }
    return ids;
}

QStringList TrackingEntry::expiryDates() const
{
    QStringList dates;
    for (const POSBatch &batch : m_batches)
        dates.append(expiryDateOf(batch));
    // Batches without an expiry date offer none, and batches that share a date offer it once.
    dates.removeAll(QString());
    dates.removeDuplicates();
    return dates;
}

QStringList TrackingEntry::serials() const
{
    QStringList numbers;
    for (const POSSerial &candidate : m_serials) {
        // Unlike the batches, a fully entered serial still narrows the list.
        if (containsIgnoreCase(candidate.serialNumber, m_serial))
            numbers.append(candidate.serialNumber);
    }
    return numbers;
}

void TrackingEntry::setBatch(const QString &text)
{
    if (!m_canPickBatch)
        return;
    m_batch = text;
    // Text that names no batch leaves the date and the priced batch alone. Going from "B1" to "B"
    // and back to "B1" therefore announces no batch change, if "B" names none, while "B2"
    // announces one.
    if (const auto *named = findBatch(text)) {
        m_expiryDate = expiryDateOf(*named);
        if (std::exchange(m_pricedBatch, named->batchId) != named->batchId)
            emit batchChanged();
    }
    emit edited();
}

void TrackingEntry::setSerial(const QString &text)
{
    if (!m_canPickSerial)
        return;
    m_serial = text;
    const auto *named =
        firstWhere(m_serials, [&](const POSSerial &serial) { return serial.serialNumber == text.trimmed(); });
    // Has no effect on the batch when the batch cannot be picked.
    if (named && named->batchNumber)
        setBatch(*named->batchNumber);
    emit edited();
}

void TrackingEntry::pickBatch(const QString &batchId)
{
    if (!m_canPickBatch || !findBatch(batchId))
        return;
    setBatch(batchId);
    const QStringList dates = expiryDates();
    // A date that is set here came from the picked batch, so the list is not empty when its
    // minimum is taken. Dates are compared as text, which relies on a format whose text order is
    // date order.
    if (!m_expiryDate->isEmpty() && std::ranges::min(dates) != expiryDate())
        emit earlierBatchSkipped(std::ranges::min(dates));
}

void TrackingEntry::pickExpiryDate(const QString &date)
{
    // When several batches share the date, the first in the list is picked.
    if (const auto *batch = firstWhere(m_batches, [&](const POSBatch &each) { return expiryDateOf(each) == date; }))
        pickBatch(batch->batchId);
}

// Matches the whole id, including case, apart from surrounding spaces. The pointer leads into the
// list of batches and must not be kept once that list is replaced or cleared.
const POSBatch *TrackingEntry::findBatch(const QString &batchId) const
{
    return firstWhere(m_batches, [id = batchId.trimmed()](const POSBatch &batch) { return batch.batchId == id; });
}
