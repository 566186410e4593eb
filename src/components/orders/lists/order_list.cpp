/*
 * Fetches sales orders page by page for DocumentList. The fixed filter comes from the constructor,
 * the search text and approval status from the base class. Stopping an order is only requested
 * here, by a signal.
 */
#include "components/orders/lists/order_list.h"

#include "services/session/pos_session.h"

OrderList::OrderList(Controller *parent, std::shared_ptr<POSSession> session, OrderSearchFilter filter,
                     DocumentSummary (*summarise)(const OrderOut &))
    : DocumentList(parent, std::move(session)),
      m_filter(std::move(filter)),
      m_orders(this, {{"summary", summarise}}, [this](PageRequest page) { return fetch(page.offset); },
               {.pageSize = searchPageSize})
{}

void OrderList::stop(int row)
{
    if (m_orders.hasRow(row))
        emit stopRequested(summaryAt(row).id);
}

Task<Result<std::vector<OrderOut>>> OrderList::fetch(int offset) const
{
    // Copied because fetch is const and the status may differ at the next fetch.
    OrderSearchFilter filter = m_filter;
    filter.approval.status = approvalStatus();
    co_return co_await rowsOf(
        session().api().callApi(session().client().searchOrders(offset, session().sessionProfileId(), query(), filter)),
        &SearchOrdersOut::orders);
}
