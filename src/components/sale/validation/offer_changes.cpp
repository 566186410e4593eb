/*
 * Voids the last validation before the ticks go out, and compares the transaction after each wait,
 * so that no dialog opens for a sale that was replaced during the request.
 */
#include "components/sale/validation/offer_changes.h"

#include "components/sale/sale_context.h"
#include "services/offers/offer_service.h"
#include "services/session/pos_session.h"

Task<bool> sendOfferChanges(SaleContext &context)
{
    const auto sale = context.sale();
    if (!*sale->invoiceId || !context.offerService->hasOfferChanges())
        co_return false;
    emit context.validationVoided();
    QStringList errors = co_await context.offerService->updateOfferStatus(sale->invoiceId->value());
    // Empty texts are no refusals: a reply made up of them opens no dialog.
    errors.removeAll(QString());
    if (sale == context.sale() && !errors.isEmpty())
        co_await context.prompts().showErrorDialog(errors.join("<br>"));
    co_return sale == context.sale();
}
