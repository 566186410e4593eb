/*
 * Builds the controller for each stock dialog, pairs it with the name of its view and hands both
 * to the navigator, whose task is returned as it is. None of these functions is a coroutine, so
 * the controller is built during the call and the arguments taken by reference are read before it
 * returns. Two private helpers serve the pairs of dialogs that differ only in a scope or a flag.
 */
#include "components/stock/stock_dialogs.h"

#include "components/stock/loss_of_sales/loss_of_sale_cubit.h"
#include "components/stock/picking/pick_slip_preview.h"
#include "components/stock/picking/picking_locations_cubit.h"
#include "components/stock/warehouses/item_stock_controller.h"
#include "services/session/pos_session.h"

namespace {

using Scope = PickingLocationsCubit::Scope;

// The scope decides which request the list makes: Item asks for the locations of the line's item,
// Profile searches those of the profile. A null cart turns choosing off.
Task<bool> showLocations(const std::shared_ptr<POSSession> &session, Scope scope, const CartLinePtr &line,
                         POSCart *cart)
{
    return session->navigator().showDialog(
        {"PickingListWidget", makeController<PickingLocationsCubit>(session, scope, line, cart)});
}

Task<bool> showLossForm(const std::shared_ptr<POSSession> &session, std::vector<LossOfSaleLine> lines,
                        bool isConversion)
{
    return session->navigator().showDialog(
        {"LossOfSalesWidget", makeController<LossOfSaleCubit>(session, std::move(lines), isConversion)});
}

} // namespace

Task<bool> showItemStockAvailability(const std::shared_ptr<POSSession> &session, const QString &itemCode)
{
    return session->navigator().showDialog({"ItemStockWidget", makeController<ItemStockController>(session, itemCode)});
}

Task<bool> showPickingList(const std::shared_ptr<POSSession> &session, const CartLinePtr &line, POSCart *cart)
{
    return showLocations(session, Scope::Item, line, cart);
}

Task<bool> showPickingLocationSearch(const std::shared_ptr<POSSession> &session, const CartLinePtr &line, POSCart &cart)
{
    return showLocations(session, Scope::Profile, line, &cart);
}

// The preview holds on to the cart by reference to follow its changes, so this takes a cart that
// can be listened to, not a copy of its lines.
Task<bool> showPickSlipPreview(Navigator &navigator, POSCart &cart, PickSlipOptions options)
{
    return navigator.showDialog({"PreviewPickSlipWidget", makeController<PickSlipPreview>(cart, std::move(options))});
}

Task<bool> showLossOfSales(const std::shared_ptr<POSSession> &session, std::vector<LossOfSaleLine> lines)
{
    return showLossForm(session, std::move(lines), false);
}

Task<bool> showLossOfSalesConversion(const std::shared_ptr<POSSession> &session, const POSCart &cart)
{
    std::vector<LossOfSaleLine> lines;
    // Copies into new records, one for each cart line and in the same order: two cart lines of the
    // same item stay two. Edits in the form therefore do not reach the cart.
    for (const CartLinePtr &line : cart.lines())
        lines.push_back(LossOfSaleLine::fromItem(*line));
    return showLossForm(session, std::move(lines), true);
}
