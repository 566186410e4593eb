// Sends the open sale to the cashier as an order that is ready to pay.
#pragma once

#include "core/task.h"
#include "server/api_result.h"

class CashierState;
class DocumentLoader;
class OrderPrinting;
class SaleContext;
class SaleDetails;
struct DraftInvoiceOut;

class OrderHandOff
{
public:
    OrderHandOff(SaleContext &context, const SaleDetails &details, CashierState &state, OrderPrinting &printing,
                 DocumentLoader &loader)
        : m_context(context), m_details(details), m_state(state), m_printing(printing), m_loader(loader)
    {}

    // A sale that was sent is cleared, or, for a user who is also the cashier, replaced by its order.
    Task<> sendToCashier();

private:
    // These two give the order's id once the cashier has it.
    Task<std::optional<QString>> sendPrepaidOrder();
    Task<std::optional<QString>> sendSale();
    Task<ApiResult<DraftInvoiceOut>> validateAsReadyToPay(bool requestApproval);

    SaleContext &m_context;
    const SaleDetails &m_details;
    CashierState &m_state;
    OrderPrinting &m_printing;
    DocumentLoader &m_loader;
};
