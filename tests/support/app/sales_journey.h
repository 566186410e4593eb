// The steps of a sale on the sales screen, by pointer, in whichever layout the window has.
#pragma once

#include "sandbox/sample/pharmacy.h"
#include "support/app/pos_journey.h"

class SalesTransactionController;

class SalesJourney : public PosJourney
{
protected:
    // Opens the screen and waits until it is built and ready for a scan.
    void enterSales(const QString &route = Routes::sales);
    // While the sales screen is the top view.
    virtual SalesTransactionController &sale();
    // Until the screen is on top again and has nothing under way.
    void waitUntilIdle();

    // A barcode, an item code, a batch or a serial. Waits until the cart has taken it.
    void scan(const QString &code);
    // Opens the editor of a line of the cart.
    void editLine(int row);
    // Saves the editor, and waits until it has closed.
    void saveLine();
    // Through the search field. Waits until the first card is that item's.
    void findItem(const QString &text, const QString &firstItemCode);
    void validate();
    // In landscape it opens the payment panel; portrait has none.
    void startPayment();
    // By the method's place among the tiles. Without an amount, the whole sale.
    void pay(int method = 0, const QString &amount = {});
    // Presses the button that completes the sale, and does not wait.
    void pressCreate();
    // The same, and waits until the receipt is printed.
    void submit();
    // From the first scan to the receipt, in cash.
    void sell(const QStringList &codes);
    // For a sale that is empty or printed, so that nothing is asked.
    void newSale();
    // For a sale that has lines, confirming that they go.
    void clearSale();
    void toggleOnline();
    // Takes the network and the server away. The sale stays in its mode.
    void unplug();
    void plugIn();
    // One of the links of the cart panel, which in portrait are behind the floating button: then it returns once they
    // have folded away again.
    void clickAction(const QString &name);

    bool hasLandscapeWindow();

private:
    void startNextSale(bool confirming);
};
