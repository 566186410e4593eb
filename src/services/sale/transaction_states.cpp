/*
 * Words the print label by whether printCount is above zero.
 */
#include "services/sale/transaction_states.h"

#include "core/localizations.h"

QString TransactionSubmittedState::printLabel() const
{
    return printCount > 0 ? valueOf("reprint") : valueOf("print");
}
