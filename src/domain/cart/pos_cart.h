// The lines of one transaction, its invoice discount, and the totals that the server last gave for them.
#pragma once

#include "domain/cart/cart_line.h"

#include <QObject>

#include <functional>

class EventBus;

// What the server computed. The cart works out an absent figure from its lines.
struct FetchedTotals
{
    std::optional<double> discountValue;
    std::optional<double> netTotal;
    // With taxes, before the invoice discount.
    std::optional<double> total;
    std::optional<double> grandTotal;
    std::optional<double> advancePaid;
    std::optional<double> outstandingAmount;
    std::optional<double> totalTaxes;

    bool operator==(const FetchedTotals &) const = default;
};

// An operation on a line that is no longer in the cart does nothing: the line may have gone while its caller waited.
class POSCart : public QObject
{
    Q_OBJECT

public:
    explicit POSCart(EventBus &events);

    const std::vector<CartLinePtr> &lines() const { return m_lines; }
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    bool isEmpty() const { return m_lines.empty(); }
    std::optional<int> indexOf(const CartLinePtr &line) const;

    double discountPercent() const { return m_discountPercent; }
    const FetchedTotals &fetched() const { return m_fetched; }

    double netTotal() const;
    double totalTaxes() const;
    double total() const;
    double discountValue() const;
    double grandTotal() const;
    double outstandingAmount() const;

    // Also true of an empty cart.
    bool allItemsFree() const;
    double cartLinesTotalQty() const;
    int cartLinesCountDistinct() const;
    double totalItemQty(const QString &itemCode) const;
    double totalItemQtyWithoutLine(const CartLinePtr &line) const;

    // Gives the line that now holds the quantity: a new one, or the one that it was merged into.
    CartLinePtr addLine(CartLine line, bool allowMergeWithExistingLine = true);
    // The line keeps its identity.
    void editLine(const CartLinePtr &line, const std::function<void(CartLine &)> &edit);
    // Choosing the line's own location again clears it.
    void updatePickingLocation(const CartLinePtr &line, const TitledItem &location);
    void replaceLines(std::vector<CartLine> lines);
    void removeLine(const CartLinePtr &line);
    void removeLineAt(int index);
    // Gives the quantity that an offer split off back to the item's first paid line.
    void removeFreeOfferLines();

    // The server's discount amount belonged to the discount before this one, and is dropped.
    void setDiscountPercent(double percent);
    void resetTransactionDiscount() { setDiscountPercent(0); }
    void resetItemDiscount();

    void updateFetchedData(double discountPercent, const FetchedTotals &totals);
    // For when the cart has changed. Only a discount that was given as a plain amount still holds.
    void clearFetchedData();

signals:
    void lineAdded(int index);
    void lineRemoved(int index);
    void linesAboutToBeReplaced();
    void linesReplaced();
    void lineChanged(int index);

    // Follows every change, of the lines or of the figures.
    void changed();

private:
    struct LineSums
    {
        double net = 0;
        double taxes = 0;

        void add(const CartLine &line);
    };

    CartLinePtr mergeTargetOf(const CartLine &line) const;
    void recount();

    EventBus &m_events;
    std::vector<CartLinePtr> m_lines;
    LineSums m_sums;
    double m_discountPercent = 0;
    FetchedTotals m_fetched;
};
