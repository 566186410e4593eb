// Stores a validated return, and has the server book it or pass it on to an approver.
#pragma once

#include "core/task.h"

class ReturnContext;
class ReturnReason;
class ReturnRefund;
class RightsChecker;
struct POSTransaction;

// The caller keeps the return locked while one of these runs. Whatever stops them has been shown.
class ReturnCheckout
{
public:
    enum class Outcome { Failed, Booked, AwaitsApproval };

    ReturnCheckout(ReturnContext &context, ReturnRefund &refund, ReturnReason &reason, RightsChecker &rights)
        : m_context(context), m_refund(refund), m_reason(reason), m_rights(rights)
    {}

    // The record raises the stock.
    Task<bool> create();
    // May be repeated after a failure. A return that awaits approval loses its record, and the stock falls again.
    Task<Outcome> submit();
    // Deletes the stored draft, which would count in the stock and the drawer beside the next attempt.
    Task<> discard() const;

private:
    Task<bool> passesChecks();
    POSTransaction newRecord() const;

    ReturnContext &m_context;
    ReturnRefund &m_refund;
    ReturnReason &m_reason;
    RightsChecker &m_rights;
};
