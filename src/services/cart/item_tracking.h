// The batches, expiry dates and serials that a cart line may take, given the local stock and the cart's other lines.
#pragma once

#include "core/result.h"
#include "core/task.h"
#include "domain/cart/cart_line.h"
#include "domain/transactions/transaction_type.h"

class POSSession;

// The line needs a batch or a serial that it does not have.
bool lacksTracking(const CartLine &line);

// It changes nothing. The checks take a line of the cart and the copy of it that is to be saved. Its tasks work on a
// copy of it, so they may outlive it.
class ItemTracking
{
public:
    ItemTracking(std::shared_ptr<POSSession> session, TransactionType transactionType);

    // Unexpired batches whose id contains the text.
    Task<std::vector<POSBatch>> getBatchListByItemCode(QString itemCode, QString batchText = {}) const;
    Task<std::optional<POSBatch>> getBatchBySerialNumber(QString itemCode, QString serialNumber) const;
    // The serial's own batch when it has one, and otherwise getBatchListByItemCode().
    Task<std::vector<POSBatch>> getBatches(QString itemCode, QString batchText, QString serialNumber) const;

    // As "yyyy-MM-dd".
    Task<std::optional<QString>> getExpiryDate(QString itemCode, QString batchId) const;

    // Active serials that contain the text and that no line holds. An empty `batchId` stands for any batch.
    Task<std::vector<POSSerial>> getAvailableSerials(QString itemCode, QString batchId, QString serialText = {}) const;
    bool isSerialInCart(const QString &serialNumber) const;

    // The line's batch, if it has one, exists, holds what all its lines ask for, and expires when the line says.
    Task<ValidationError> validateEnteredBatch(CartLinePtr line, CartLine edited) const;
    // Besides that, a batch-tracked line needs a batch, and an expiry date if the batch has one.
    Task<ValidationError> hasEnteredValidBatch(CartLinePtr line, CartLine edited) const;
    Task<ValidationError> hasEnterValidSerial(CartLinePtr line, CartLine edited) const;

private:
    Task<std::optional<POSBatch>> findBatch(QString itemCode, QString batchId, QString serialNumber) const;
    bool holdsEnough(const POSBatch &batch, const CartLinePtr &line, const CartLine &edited) const;

    std::shared_ptr<POSSession> m_session;
    TransactionType m_transactionType;
};
