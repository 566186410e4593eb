// Puts an order or an approved invoice of the server's in the place of the open sale.
#pragma once

#include "components/orders/cashier_actions.h"
#include "core/result.h"
#include "core/task.h"

class CashierState;
class SalesTransactionController;

// The sale is cleared first, and stays empty unless the whole document can be loaded. A failure is shown.
class DocumentLoader
{
public:
    DocumentLoader(SalesTransactionController &sale, CashierState &state) : m_sale(sale), m_state(state) {}

    Task<> loadOrder(QString orderId, LoadOrderOptions options);
    Task<> loadApprovedInvoice(QString invoiceId);

private:
    Task<bool> load(std::function<Task<ValidationError>()> fillSale);
    Task<ValidationError> fillWithOrder(QString orderId, LoadOrderOptions options);
    Task<ValidationError> fillWithInvoice(QString invoiceId);

    SalesTransactionController &m_sale;
    CashierState &m_state;
};
