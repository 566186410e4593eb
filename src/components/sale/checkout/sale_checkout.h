// Takes a paid sale into the database, to the server or the background sync, and on to the printer.
#pragma once

#include "components/sale/sale_context.h"
#include "server/api_result.h"

class POSSyncTransactionController;
class SaleDetails;
class SalePrinting;
struct DraftInvoiceOut;
struct POSTransaction;

// Each operation locks the sale from its call to its end, and a transaction is stored once however often it is sent.
class SaleCheckout
{
public:
    SaleCheckout(SaleContext &context, SaleDetails &details, SalePrinting &printing, POSSyncTransactionController &sync)
        : m_context(context), m_details(details), m_printing(printing), m_sync(sync)
    {}

    // For a sale that is not stored yet.
    Task<> createTransaction();
    // For a stored sale that the server has not confirmed.
    Task<> submitTransaction();
    // For a submitted sale.
    Task<> printReceipt();

private:
    enum class Outcome { StillDraft, Booked, AwaitsApproval };

    Task<bool> passesChecks(SalePtr sale) const;
    POSTransaction recordOf(const SalesTransactionViewModel &sale) const;
    Task<> submit(SalePtr sale);
    Task<Outcome> book(SalePtr sale) const;
    Task<ApiResult<DraftInvoiceOut>> send(SalePtr sale, bool requestApproval) const;
    Task<> finish(SalePtr sale);
    Task<> updateStock(SalePtr sale) const;
    Task<> updateBalance(SalePtr sale) const;

    SaleContext &m_context;
    SaleDetails &m_details;
    SalePrinting &m_printing;
    POSSyncTransactionController &m_sync;
};
