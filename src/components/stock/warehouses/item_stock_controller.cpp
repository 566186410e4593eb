/*
 * Loads the stock of one item in other warehouses and turns each warehouse into four texts and
 * four flags for the table. The totals are worked out from the loaded rows whenever they are read,
 * so they hold no state of their own.
 */
#include "components/stock/warehouses/item_stock_controller.h"

#include "core/money.h"
#include "server/items/item_stock.h"
#include "services/connection/failure_text.h"
#include "services/session/pos_session.h"

#include <array>
#include <cmath>

namespace {

// The single place that sets the column order. Texts and flags both run through it, so entry 2 of
// one belongs to entry 2 of the other.
std::array<double, 4> columnsOf(const WarehouseStock &stock)
{
    return {stock.qty, stock.reservedQty, stock.qtyInTransit, stock.orderedQty};
}

QStringList quantitiesOf(const WarehouseStock &stock)
{
    QStringList texts;
    for (const double quantity : columnsOf(stock))
        texts << asShortest(quantity);
    return texts;
}

QVariantList shortagesOf(const WarehouseStock &stock)
{
    QVariantList flags;
    // Marks amounts below zero: 5, 0, -2, 0 gives false, false, true, false.
    for (const double quantity : columnsOf(stock))
        flags << std::signbit(quantity);
    return flags;
}

} // namespace

ItemStockController::ItemStockController(std::shared_ptr<POSSession> session, QString itemCode)
    : m_session(std::move(session)),
      m_itemCode(std::move(itemCode)),
      m_warehouses(this,
                   {{"name", &WarehouseStock::warehouse}, {"quantities", quantitiesOf}, {"shortages", shortagesOf}})
{}

QStringList ItemStockController::totals() const
{
    WarehouseStock total = totalStock(m_warehouses.rows());
    // Keeps 0.1 + 0.2 from showing as 0.30000000000000004.
    for (double *sum : {&total.qty, &total.reservedQty, &total.qtyInTransit, &total.orderedQty})
        *sum = toPrecision(*sum, 6);
    return quantitiesOf(total);
}

Task<> ItemStockController::getItemStockInOtherWarehouses()
{
    // Lowers the flag when the body ends, on failure too. By then the rows are in, and the
    // changed() it emits makes QML read totals again.
    const LoaderScope busy(m_isLoading);
    const auto reply = co_await m_session->api().callApi(m_session->client().getStockItemsAvailability(
        {m_itemCode}, m_session->profileData().posProfileId, "OtherWarehouses"));
    // One code was asked for, so the first item is the answer. An empty reply is no error and
    // leaves the table without rows.
    if (!reply)
        m_error = failureText(reply.error());
    else if (!reply->data.items.empty())
        m_warehouses.reset(reply->data.items.front().warehouseStock);
}
