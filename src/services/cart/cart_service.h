// The one place where the cart of the current transaction is changed with checks.
#pragma once

#include "core/result.h"
#include "core/task_lock.h"
#include "domain/items/item_search.h"
#include "domain/transactions/transaction_type.h"
#include "services/cart/item_tracking.h"

class POSCart;
class POSSession;
class RightsChecker;
class SalesTransactionViewModel;

struct LineRefusal
{
    QString message;
    // It is the batch, the expiry date or the serial that is wrong, not the quantity as such.
    bool concernsTracking = false;
};

// Hold it by shared_ptr. Changes that have to wait are made one after another, in the order of their calls. A refused
// change leaves the cart as it was; every other one ends with a TransactionChangedEvent.
class CartService : public QObject, public std::enable_shared_from_this<CartService>
{
    Q_OBJECT

public:
    using QuantityRule = std::function<ValidationError(const CartLinePtr &line, double quantity)>;

    CartService(std::shared_ptr<POSSession> session, RightsChecker &rights, TransactionType transactionType);

    const std::shared_ptr<POSSession> &session() const { return m_session; }
    // Another one after the transaction was cleared.
    POSCart &posCart() const;
    const ItemTracking &tracking() const { return m_tracking; }

    // A screen's own check of every quantity above 0 that a line is stepped to or saved with.
    void setQuantityRule(QuantityRule rule) { m_quantityRule = std::move(rule); }

    // The line in the editor, or null. A line that leaves the cart is deselected.
    const CartLinePtr &selectedLine() const { return m_selectedLine; }
    void selectLine(CartLinePtr line);
    // A line that was just added still waits for its batch or serial, without which the server would refuse it.
    bool hasIncompleteLine() const;

    // These tell the user of their success or refusal themselves, and give whether the item is now in the cart.
    Task<bool> addItem(SearchItemResult result);
    Task<bool> addLine(CartLine line, bool allowMerge);
    Task<bool> replaceCartLine(CartLinePtr line, POSItem item);

    // The caller shows the refusals of these. A quantity of 0 or less removes the line.
    Task<ValidationError> increaseLineQuantity(CartLinePtr line);
    Task<ValidationError> decreaseLineQuantity(CartLinePtr line);
    // Checks the quantity, the batch and the serial of an editor's copy, and only then makes it the line.
    Task<std::optional<LineRefusal>> saveLine(CartLinePtr line, CartLine edited);

    // Counts in several units become the line's quantity in its default unit, priced for that unit, with no check:
    // the editor's save checks the line. Gives why the line could not be changed.
    ValidationError putUnitCounts(const CartLinePtr &line, double quantity, std::map<QString, int> counts);

    void removeLine(CartLinePtr line);
    void removeLineAtIndex(int index);

    // These two fire no event.
    void resetCart();
    double setDiscountPercent(double percent);

signals:
    void selectedLineChanged();
    // The line that was just added is selected for its batch or serial. In portrait the screen opens the editor now.
    void cartInformationRequested();

private:
    struct Addition
    {
        std::shared_ptr<SalesTransactionViewModel> transaction;
        CartLine line;
        bool hasPrice = true;
        bool allowMerge = true;
        CartLinePtr replaced;
    };

    Task<bool> addFound(SearchItemResult result, CartLinePtr replaced);
    Task<bool> add(Addition addition);
    bool isStillWanted(const Addition &addition) const;
    bool mayAdd(const Addition &addition) const;
    void put(Addition addition);

    Task<ValidationError> stepQuantity(CartLinePtr line, double step);
    Task<std::optional<LineRefusal>> checkEdit(CartLinePtr line, CartLine edited) const;
    ValidationError checkInCart(const CartLinePtr &line) const;
    Task<ValidationError> checkQuantity(CartLinePtr line, CartLine edited) const;
    Task<ValidationError> checkMaximumQuantity(POSItem item, double quantityInSale) const;
    ValidationError change(const CartLinePtr &line, const std::function<void(CartLine &)> &edit);

    std::shared_ptr<POSSession> m_session;
    RightsChecker &m_rights;
    ItemTracking m_tracking;
    QuantityRule m_quantityRule;
    TaskLock m_changes;
    CartLinePtr m_selectedLine;
};
