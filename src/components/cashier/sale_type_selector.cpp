/*
 * Keeps the type of the open sale in the shared cashier state. The user's choice passes through
 * updateTransactionType(), which checks it and fires an event, while the default and the type for
 * a quotation are written directly. The credit rule sits in allows(), which serves both a change
 * of type and a check of a customer.
 */
#include "components/cashier/sale_type_selector.h"

#include "components/cashier/cashier_state.h"
#include "components/sale/sale_context.h"
#include "core/localizations.h"
#include "domain/events/bus_events.h"
#include "services/session/pos_session.h"

SaleTypeSelector::SaleTypeSelector(Controller *parent, SaleContext &context, CashierState &state)
    : Controller(parent), m_context(context), m_state(state)
{
    connect(&context, &Controller::changed, this, &Controller::changed);
}

QString SaleTypeSelector::title() const
{
    const auto type = *m_state.selectedTransactionType;
    return type ? titleOf(*type) : valueOf("transaction_type");
}

QStringList SaleTypeSelector::titles() const
{
    QStringList titles;
    for (const SalesTransactionType type : salesTransactionTypes)
        titles << titleOf(type);
    return titles;
}

int SaleTypeSelector::selectedIndex() const
{
    const auto type = *m_state.selectedTransactionType;
    // The index is the distance from the start of the same array that titles() walks, so the two
    // agree: the third type gives 2.
    return type ? static_cast<int>(std::ranges::find(salesTransactionTypes, *type) - salesTransactionTypes.begin())
                : -1;
}

bool SaleTypeSelector::canChange() const
{
    return m_context.isEditable() && !*m_state.orderDetails && !m_context.sale()->hasCheckedOut();
}

void SaleTypeSelector::choose(int index)
{
    // An index outside the list, such as -1 for no selection, is ignored.
    if (index >= 0 && index < std::ssize(salesTransactionTypes))
        updateTransactionType(salesTransactionTypes[static_cast<std::size_t>(index)]);
}

void SaleTypeSelector::updateTransactionType(SalesTransactionType type)
{
    // With Cash selected, Cash again gives no type, and Prepayment gives Prepayment.
    const auto next = *m_state.selectedTransactionType == type ? std::nullopt : std::optional(type);
    // canChange() comes first, so a locked sale is refused without the message that allows() may
    // show.
    if (!canChange() || !allows(next, m_context.sale()->customer))
        return;
    m_state.selectedTransactionType = next;
    // Fired after the state is set, so that listeners find the new type.
    m_context.session->events().fire(TransactionChangedEvent{});
}

void SaleTypeSelector::setDefaultTransactionType()
{
    // No default in the profile, or a text that names no type, leaves the sale without a type.
    const auto type = m_context.profile().defaultTransactionType.and_then(salesTransactionTypeFromString);
    // Every sale begins with the default customer.
    m_state.selectedTransactionType = type == SalesTransactionType::CreditFacility ? std::nullopt : type;
}

void SaleTypeSelector::updateSalesTransactionType()
{
    m_state.selectedTransactionType = SalesTransactionType::Cash;
}

bool SaleTypeSelector::acceptsCustomer(const POSCustomer &customer) const
{
    return allows(m_state.selectedTransactionType, customer);
}

bool SaleTypeSelector::allows(std::optional<SalesTransactionType> type,
                              const std::optional<POSCustomer> &customer) const
{
    const auto idOf = [](const POSCustomer &someone) { return someone.id; };
    // Compares optional ids. With default customer A, A matches and B does not; a missing customer
    // matches only if the profile has no default either.
    const bool isCashCustomer = customer.transform(idOf) == m_context.profile().defaultCustomer.transform(idOf);
    if (type != SalesTransactionType::CreditFacility || !isCashCustomer)
        return true;
    m_context.prompts().showToast(valueOf("cash_customer_cannot_use_with_credit_facility"));
    return false;
}
