/*
 * Answers yes-or-no questions about the sale held by m_context, from its operation mode, profile,
 * cashier facts and state, joined with the progress of m_validation. Nothing is cached: an answer
 * is worked out at the moment of the call and may be different after the next change. The larger
 * guards share the private isSettled(), isComplete() and isPriced() and also call one another, so
 * an edit to one reaches its callers. A change in either source goes out again as this object's
 * own changed signal, on which QML reads the properties anew.
 */
#include "components/sale/sale_rules.h"

#include "components/sale/validation/sale_validation.h"
#include "services/cart/cart_service.h"
#include "services/offers/offer_service.h"
#include "services/session/pos_session.h"

SaleRules::SaleRules(Controller *parent, const SaleContext &context, const SaleValidation &validation)
    : Controller(parent), m_context(context), m_validation(validation)
{
    // Both sources are kept as references, so they must outlive this object. Without either
    // connection, buttons bound to these rules would go on showing an old answer.
    connect(&context, &Controller::changed, this, &Controller::changed);
    connect(&validation, &Controller::changed, this, &Controller::changed);
}

bool SaleRules::isSales() const
{
    return m_context.isSales();
}

bool SaleRules::isSimplePOS() const
{
    return m_context.operationMode() == SalesOperationMode::SimplePOS;
}

bool SaleRules::isCashier() const
{
    return m_context.operationMode() == SalesOperationMode::Cashier;
}

bool SaleRules::isSalesUser() const
{
    return m_context.operationMode() == SalesOperationMode::Sales;
}

bool SaleRules::isCashierAndSales() const
{
    return m_context.operationMode() == SalesOperationMode::CashierAndSales;
}

bool SaleRules::showQuotation() const
{
    return isSales() && makesOrders() && m_context.session->user()->hasFeature(AppFeatures::quotation);
}

bool SaleRules::showApprovalDiscount() const
{
    return isSales() && makesOrders() && m_context.profile().requireApprovalOnExceedingDiscountOnItem;
}

bool SaleRules::showOverDueTransactions() const
{
    return isSales() && makesOrders() && m_context.profile().requireApprovalForCustomersWithOverdueInvoices;
}

bool SaleRules::showCreditFacility() const
{
    return m_context.cashier().isCreditFacility();
}

// A profile that has become online-only must still let an offline sale switch back.
bool SaleRules::showOnlineSwitch() const
{
    // False in one case only: forceOnlineMode is set and the sale is already online.
    return !m_context.profile().forceOnlineMode || !m_context.sale()->isOnline;
}

bool SaleRules::allowCoupons() const
{
    return m_context.profile().allowCouponUsage && m_context.sale()->isOnline;
}

bool SaleRules::allowPickingLocation() const
{
    return makesOrders() && m_context.profile().enableLocationBasedItemPicking && m_context.sale()->isOnline;
}

bool SaleRules::allowDiscount() const
{
    // An orderId among the cashier facts rules the discount out in whatever mode.
    return !isCashier() && !m_context.cashier().orderId;
}

bool SaleRules::checkoutCreatesOrder() const
{
    // Read once, so that both facts below come from the same snapshot.
    const CashierFacts cashier = m_context.cashier();
    return isCashierAndSales() && !cashier.orderToPay() && !cashier.hasApprovedInvoice;
}

bool SaleRules::isReadOnly() const
{
    return m_context.isReadOnly();
}

bool SaleRules::canAddItems() const
{
    // A cashier may add items to a quotation only; the other modes need just an editable sale.
    return m_context.isEditable() && (!isCashier() || m_context.isQuotation());
}

bool SaleRules::canEditLines() const
{
    return canAddItems() && m_context.sale()->hasCustomer();
}

bool SaleRules::canChangeCustomer() const
{
    return m_context.isEditable() && !m_context.isCustomerReadOnly();
}

bool SaleRules::canAddDiscount() const
{
    // A discount on the total and applied offers exclude each other here.
    return isSettled() && canEditLines() && allowDiscount() && m_context.profile().allowGrandTotalDiscount
           && !m_context.sale()->cart.isEmpty() && !m_validation.hasAppliedOffers();
}

bool SaleRules::canShowOffers() const
{
    return m_context.isEditable() && m_context.sale()->isOnline && !isCashier()
           && !m_context.offerService->offers().empty();
}

bool SaleRules::canConvertToLossOfSales() const
{
    const auto sale = m_context.sale();
    return showLossOfSales() && isSettled() && !sale->cart.isEmpty() && !sale->hasCheckedOut()
           && !m_validation.isValidated();
}

bool SaleRules::canValidate() const
{
    const auto sale = m_context.sale();
    return isSettled() && sale->isOnline && !m_validation.isValidated() && !sale->cart.allItemsFree()
           && m_context.cashier().canValidate;
}

bool SaleRules::canCheckout() const
{
    if (!isSettled() || !showCheckout() || m_context.sale()->hasCheckedOut() || m_context.sale()->cart.isEmpty())
        return false;
    // The tests above bind both ways in. The second way, a prepayment requested but not yet paid,
    // skips isComplete() and isPriced(): an online sale that was never validated still passes by
    // it.
    const CashierFacts cashier = m_context.cashier();
    return (isComplete() && isPriced() && !m_context.sale()->cart.allItemsFree())
           || (cashier.hasPrepaymentRequest && !cashier.isPrepaymentPaid);
}

bool SaleRules::canCancelCheckout() const
{
    // Asks isOpen() and not isSettled(), so the payment panel can be left while a validation runs.
    return m_context.isOpen() && m_context.sale()->hasCheckedOut();
}

bool SaleRules::canEnterPayments() const
{
    return m_context.isOpen();
}

bool SaleRules::canCreate() const
{
    // isPayingAdvance lets an online sale through without validation; createTransaction() then
    // pays the prepayment order instead of storing the sale.
    return isSettled() && showCheckout() && !m_context.isQuotation() && !m_context.sale()->cart.allItemsFree()
           && (isPriced() || m_context.cashier().isPayingAdvance);
}

bool SaleRules::canSubmit() const
{
    return m_context.isIdle() && m_context.sale()->stateAs<TransactionCreatedState>();
}

bool SaleRules::canPrint() const
{
    return m_context.isIdle() && m_context.sale()->stateAs<TransactionSubmittedState>();
}

bool SaleRules::canSendToCashier() const
{
    // Unlike isPriced(), isValidated() makes no exception for an offline sale, so that one passes
    // only with a prepayment request.
    return isSettled() && showSendToCashier()
           && ((isComplete() && m_validation.isValidated()) || m_context.cashier().hasPrepaymentRequest);
}

bool SaleRules::canSubmitCreditFacility() const
{
    // An orderId replaces the validation, but not the customer and items that isComplete() wants.
    return isSettled() && showCreditFacility() && isComplete()
           && (m_validation.isValidated() || m_context.cashier().orderId);
}

bool SaleRules::canLoadDocument() const
{
    return canClear() && !m_context.sale()->stateAs<TransactionCreatedState>();
}

bool SaleRules::canHold() const
{
    // By way of canShowHeld() this also needs an idle, loaded sale that is not in the created
    // state, and a profile that allows holding.
    return canShowHeld() && isSettled() && isComplete() && !m_context.sale()->hasCheckedOut()
           && !m_context.cashier().orderId;
}

bool SaleRules::canShowHeld() const
{
    return canLoadDocument() && isSales() && m_context.profile().allowOnHoldTransactions;
}

bool SaleRules::canClear() const
{
    return m_context.isIdle() && m_context.sale()->isLoaded();
}

bool SaleRules::canLeave() const
{
    return m_context.isIdle();
}

// Open, and with no answer of the server still to come.
bool SaleRules::isSettled() const
{
    return m_context.isOpen() && !m_validation.isBusy();
}

bool SaleRules::isComplete() const
{
    const auto sale = m_context.sale();
    // A line that is still selected makes the sale incomplete, so checkout, holding and sending
    // wait until it is deselected.
    return !sale->cart.isEmpty() && sale->hasCustomer() && !m_context.cartService->selectedLine();
}

bool SaleRules::isPriced() const
{
    // Offline there is no validation to wait for, so the sale counts as priced at once.
    return m_validation.isValidated() || !m_context.sale()->isOnline;
}
