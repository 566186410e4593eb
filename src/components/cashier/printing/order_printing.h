// Prints what belongs to an order: the order itself or its pick slip, its delivery note and its invoice.
#pragma once

#include "core/task.h"

#include <QUrl>

class CashierState;
class SalesTransactionController;
struct DraftInvoiceOut;
struct SubmitOrderOut;

// A document that cannot be had is reported, and holds up nothing else.
class OrderPrinting
{
public:
    OrderPrinting(SalesTransactionController &sale, CashierState &state) : m_sale(sale), m_state(state) {}

    // These two ask whether to print the order, which is still in the cart.
    Task<> offerSentOrder(DraftInvoiceOut order);
    // Its delivery note and its invoice follow, whatever the answer.
    Task<> offerSubmittedOrder(SubmitOrderOut order);

    // The server's, or else the cart in the profile's own format.
    Task<> printPickSlip(DraftInvoiceOut order);

private:
    Task<> offer(QString orderId, std::function<Task<>()> printOrder);
    Task<> printSubmittedOrder(SubmitOrderOut order);
    // False when it could not be downloaded.
    Task<bool> printDocument(QUrl url, QString fileName, QString failureTitle);

    SalesTransactionController &m_sale;
    CashierState &m_state;
};
