/*
 * Turns the state of the open sale into plain values and label texts for QML. Every getter reads
 * the context, the validation, the rules or the sync controller at the moment of the call, and
 * nothing is stored here. Values that belong to a single state fall back to an empty text, zero or
 * a default label in the other states, so callers need not check the state first.
 */
#include "components/sale/sale_status.h"

#include "components/sale/sale_rules.h"
#include "components/sale/validation/sale_validation.h"
#include "core/localizations.h"
#include "services/sale/sales_transaction_view_model.h"
#include "services/sync/pos_sync_transaction_controller.h"

SaleStatus::SaleStatus(Controller *parent, const SaleContext &context, const SaleValidation &validation,
                       const SaleRules &rules, const POSSyncTransactionController &sync)
    : Controller(parent), m_context(context), m_validation(validation), m_rules(rules), m_sync(sync)
{
    // SaleRules already passes on the changes of the context and the validation, so connecting
    // those two here as well would signal each of them twice.
    connect(&rules, &Controller::changed, this, &Controller::changed);
    connect(&sync, &Controller::changed, this, &Controller::changed);
}

bool SaleStatus::isLoaded() const
{
    return m_context.sale()->isLoaded();
}

QString SaleStatus::loadError() const
{
    const auto *loading = m_context.sale()->stateAs<LoadingState>();
    // Empty in two cases: the sale is not in the loading state, or it is loading and has no error.
    return loading ? loading->error.value_or(QString()) : QString();
}

bool SaleStatus::hasCheckedOut() const
{
    return m_context.sale()->hasCheckedOut();
}

bool SaleStatus::isCreated() const
{
    return m_context.sale()->stateAs<TransactionCreatedState>();
}

bool SaleStatus::isSubmitted() const
{
    return m_context.sale()->stateAs<TransactionSubmittedState>();
}

bool SaleStatus::isLoading() const
{
    return m_context.isLocked;
}

bool SaleStatus::isBusy() const
{
    // Wider than isValidating(), which leaves out the work of the hooks.
    return m_validation.isBusy() || m_context.isHookBusy();
}

bool SaleStatus::isValidating() const
{
    return m_validation.isBusy();
}

bool SaleStatus::isValidated() const
{
    return m_validation.isValidated();
}

bool SaleStatus::isOnline() const
{
    return m_context.sale()->isOnline;
}

bool SaleStatus::isPayingAdvance() const
{
    return m_context.cashier().isPayingAdvance;
}

int SaleStatus::unsyncedCount() const
{
    return m_sync.unsyncedCount();
}

int SaleStatus::printCount() const
{
    const auto *submitted = m_context.sale()->stateAs<TransactionSubmittedState>();
    // The count lives in the submitted state, so it reads zero before that.
    return submitted ? submitted->printCount : 0;
}

QString SaleStatus::deviceName() const
{
    return m_context.profile().deviceName.value_or(QString());
}

QString SaleStatus::onlineSwitchTooltip() const
{
    const auto sale = m_context.sale();
    // The order matters to the format text: the present mode first, then the one that the switch
    // leads to.
    return valueOfFormat("toggle_online_mode_tooltip_format", {sale->currentOnlineMode(), sale->inverseOnlineMode()});
}

QString SaleStatus::clearAndReloadLabel() const
{
    return m_rules.isCashier() ? valueOf("clear") : valueOf("new");
}

QString SaleStatus::checkoutLabel() const
{
    // Asks the same rule as startCheckout(), so the label matches what the button will do.
    return m_rules.checkoutCreatesOrder() ? valueOf("create_order") : valueOf("pos_checkout_landscape");
}

QString SaleStatus::printLabel() const
{
    const auto *submitted = m_context.sale()->stateAs<TransactionSubmittedState>();
    return submitted ? submitted->printLabel() : valueOf("print");
}
