/*
 * Asks the user yes or no questions about an order, where anything but a clear yes, including a
 * dialog left without an answer, counts as no.
 */
#include "components/cashier/orders/order_prompts.h"

#include "components/sale/sale_context.h"
#include "core/localizations.h"
#include "kit/prompts/prompt_dialogs.h"
#include "server/invoices/invoice_parts.h"
#include "services/session/pos_session.h"

namespace {

// The coroutine keeps only the address of the context, which must therefore outlive the dialog.
Task<bool> ask(const SaleContext *context, QString view, std::shared_ptr<ConfirmationController> question)
{
    if (!context->isClosed())
        co_await context->session->navigator().showDialog({view, question});
    co_return question->answer().value_or(false);
}

} // namespace

Task<bool> confirmApprovalRequest(const SaleContext &context, const ApprovalOut &approval)
{
    // The message is copied during this call, before anything is awaited, so the task does not
    // refer to the approval afterwards.
    return ask(&context, "ApprovalRequestPopup",
               makeController<ConfirmationController>(approval.warningMessage.value_or(QString()), valueOf("proceed"),
                                                      valueOf("cancel")));
}

Task<bool> confirmStop(const SaleContext &context)
{
    return ask(&context, "StopOrderPopup",
               makeController<ConfirmationController>(valueOf("stop_sales_confirmation_message"), valueOf("stop"),
                                                      valueOf("no")));
}
