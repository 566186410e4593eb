/*
 * Offers the orders with a paid prepayment, and stores the picked id before accepting, as the
 * caller reads it afterwards.
 */
#include "components/orders/prepayments/prepayments_cubit.h"

PrepaymentsCubit::PrepaymentsCubit(std::shared_ptr<POSSession> session)
    : m_orders(this, std::move(session), {.prepaymentStatus = PrepaymentStatus::PrepaymentPaid}, summaryOfOrder)
{
    connect(&m_orders, &DocumentList::picked, this, [this](const DocumentSummary &order) {
        m_pickedId = order.id;
        accept();
    });
}
