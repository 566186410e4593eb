// Submits the open sale on the customer's credit, without a payment.
#pragma once

#include "core/result.h"
#include "core/task.h"
#include "server/api_result.h"

class CashierState;
class OrderPrinting;
class SaleContext;
struct POSTransaction;
struct SubmitOrderOut;

class CreditFacilityOrder
{
public:
    CreditFacilityOrder(SaleContext &context, CashierState &state, OrderPrinting &printing)
        : m_context(context), m_state(state), m_printing(printing)
    {}

    // For a sale that has its order on the server. It is cleared once that is booked or has gone to a supervisor.
    Task<> submit();

private:
    Task<ApiResult<SubmitOrderOut>> send(QString orderId, bool requestApproval) const;
    Task<> complete(POSTransaction record, SubmitOrderOut order) const;
    Task<ValidationError> store(POSTransaction record) const;

    SaleContext &m_context;
    CashierState &m_state;
    OrderPrinting &m_printing;
};
