/*
 * Answers the questions the parts of the screen share and passes the transaction's changes on as
 * its own, so that they can listen to one object.
 */
#include "screens/returns/invoice/return_context.h"

#include "core/lists.h"
#include "services/session/pos_session.h"

ReturnContext::ReturnContext(Controller *parent, std::shared_ptr<POSSession> posSession, bool openedValidated)
    : Controller(parent),
      session(std::move(posSession)),
      transaction(std::make_shared<SalesTransactionViewModel>(session->events(), true)),
      isOpenedValidated(openedValidated),
      operationMode(getOperationMode(session->openShift().profile))
{
    connect(transaction.get(), &Controller::changed, this, &Controller::changed);
}

Prompts &ReturnContext::prompts() const
{
    return session->prompts();
}

bool ReturnContext::isOpen() const
{
    // The handlers that edit lines, reason or refund test this first, so a late tap changes
    // nothing.
    return !isClosed() && transaction->isLoaded() && transaction->isEditable();
}

bool ReturnContext::canEnterAmount() const
{
    // A mode that could not be determined counts as one without amounts.
    return operationMode && *operationMode != SalesOperationMode::Sales;
}

const CartLine *ReturnContext::soldLineOf(const CartLine &line) const
{
    // Matching goes by the returned line's id, because quantities differ once the cashier has
    // edited the line.
    return firstWhere(invoice.items, [&](const CartLine &sold) { return sold.returnedLineId == line.returnedLineId; });
}

void ReturnContext::showError(const QString &message) const
{
    if (!message.isEmpty() && !isClosed())
        prompts().showErrorDialog(message);
}
