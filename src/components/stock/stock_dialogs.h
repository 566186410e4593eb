// Opens the dialogs about stock. Each task ends when its dialog has closed.
#pragma once

#include "core/task.h"
#include "domain/cart/cart_line.h"
#include "domain/items/loss_of_sale_line.h"

class Navigator;
class POSCart;
class POSSession;

// What the other warehouses hold of the item, as the server says now.
Task<bool> showItemStockAvailability(const std::shared_ptr<POSSession> &session, const QString &itemCode);

// The locations that hold the line's item, with the line's own marked. With the cart that holds the line, a tap sets or
// clears the line's location; without it the list is only looked at.
Task<bool> showPickingList(const std::shared_ptr<POSSession> &session, const CartLinePtr &line,
                           POSCart *cart = nullptr);

// The same choice among all the locations of the profile, with a search field.
Task<bool> showPickingLocationSearch(const std::shared_ptr<POSSession> &session, const CartLinePtr &line,
                                     POSCart &cart);

struct PickSlipOptions
{
    std::function<void(CartLinePtr)> onTap;
    // Runs once the preview has closed. Without it there is no print button.
    std::function<void()> onPrintPickSlip;
    bool isPrintPickSlipEnabled = false;
    bool isPickSlipLoading = false;
};

Task<bool> showPickSlipPreview(Navigator &navigator, POSCart &cart, PickSlipOptions options = {});

// True when the server has recorded the lost sale.
Task<bool> showLossOfSales(const std::shared_ptr<POSSession> &session, std::vector<LossOfSaleLine> lines = {});
// The same for the lines of a cart, which stays as it is.
Task<bool> showLossOfSalesConversion(const std::shared_ptr<POSSession> &session, const POSCart &cart);
