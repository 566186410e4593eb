// The sales orders that pass a filter.
#pragma once

#include "components/orders/lists/document_list.h"
#include "kit/lists/paged_list_model.h"
#include "server/orders/order_search.h"

// Its filter is fixed at construction, so only the search text and the approval status change what
// it lists. Both are kept by DocumentList.
class OrderList : public DocumentList
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    OrderList(Controller *parent, std::shared_ptr<POSSession> session, OrderSearchFilter filter,
              DocumentSummary (*summarise)(const OrderOut &));

    PagedList *rows() override { return &m_orders; }

    Q_INVOKABLE void stop(int row);

signals:
    // Carries the id alone, and the row stays in the list until a refresh.
    void stopRequested(const QString &orderId);

private:
    Task<Result<std::vector<OrderOut>>> fetch(int offset) const;

    OrderSearchFilter m_filter;
    PagedListModel<OrderOut> m_orders;
};
