// Takes the advance that the loaded order waits for, and counts it into the shift.
#pragma once

#include "core/task.h"

class CashierState;
class SaleContext;
struct POSPaymentEntry;

class AdvancePayment
{
public:
    AdvancePayment(SaleContext &context, CashierState &state) : m_context(context), m_state(state) {}

    // With the one method for which an amount has been entered. The sale is cleared once the server has it.
    Task<> payPrepaymentOrder();

private:
    Task<bool> store(POSPaymentEntry entry) const;

    SaleContext &m_context;
    CashierState &m_state;
};
