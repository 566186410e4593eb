/*
 * Connects cashier mode to the sales screen: it plugs itself into the sale's context, asks the
 * sale's rules whether a document may be loaded, and passes requests on to the parts that carry
 * them out. The parts share one state object, whose busy flags also tell reset where a clear came
 * from. Stopping an order and completing a return run here as coroutines that clear the sale
 * towards their end. That clear comes back as an event and leads into reset, which drops the
 * loaded document and sets the default sale type.
 */
#include "components/cashier/cashier_cubit.h"

#include "components/cashier/orders/order_prompts.h"
#include "components/cashier/panel/all_orders_controller.h"
#include "components/orders/return_invoice_arguments.h"
#include "components/sale/sales_transaction_controller.h"
#include "components/stock/stock_dialogs.h"
#include "core/localizations.h"
#include "core/routes.h"
#include "domain/events/bus_events.h"
#include "server/invoices/draft_invoice.h"
#include "server/orders/order_changes.h"
#include "services/session/pos_session.h"

// Members are built in the order of their declaration in the header, not of this list: m_state,
// m_lists, m_loader and m_printing have to stay ahead of the parts that are handed them.
CashierCubit::CashierCubit(Controller *parent, SalesTransactionController &sale)
    : Controller(parent),
      m_sale(sale),
      m_context(sale.context()),
      m_lists(this, m_context.session, *this),
      m_printing(sale, m_state),
      m_handOff(m_context, *sale.details(), m_state, m_printing, m_loader)
{
    m_context.plugIn(*this, m_state);
    connect(&m_context, &Controller::changed, this, &Controller::changed);
    m_context.session->events().on<TransactionClearedEvent>(this, [this](const auto &) { reset(); });
    m_saleType.setDefaultTransactionType();
}

bool CashierCubit::canPreviewPickSlip() const
{
    // A loaded order rules the preview out, so it is offered only for a cart that is being made
    // out here.
    return m_sale.rules()->allowPickingLocation() && m_context.isEditable() && !m_context.sale()->cart.isEmpty()
           && !*m_state.orderDetails;
}

QString CashierCubit::appliedOffersText() const
{
    const auto &order = *m_state.orderDetails;
    // Without a loaded order the text counts 0 offers.
    return valueOfFormat("applied_offers_format", {QString::number(order ? order->appliedOffersCount : 0)});
}

void CashierCubit::showApprovals()
{
    const SaleRules &rules = *m_sale.rules();
    if (canLoadDocument())
        m_lists.showApprovals(
            {m_context.operationMode(), rules.showApprovalDiscount(), rules.showOverDueTransactions()});
}

void CashierCubit::showPrepayments()
{
    if (canLoadDocument())
        m_lists.showPrepayments();
}

void CashierCubit::loadOrder(const QString &orderId, LoadOrderOptions options)
{
    if (canLoadDocument())
        start(m_loader.loadOrder(orderId, options));
}

void CashierCubit::stopOrder(const QString &orderId)
{
    if (canLoadDocument())
        start(confirmAndStop(orderId));
}

void CashierCubit::loadApprovedInvoice(const QString &invoiceId)
{
    if (canLoadDocument())
        start(m_loader.loadApprovedInvoice(invoiceId));
}

void CashierCubit::completeReturn(const InvoiceOut &invoice)
{
    if (canLoadDocument())
        start(openReturn(invoice));
}

void CashierCubit::previewPickSlip(bool canPrint)
{
    if (!canPreviewPickSlip())
        return;
    // Taken once, so that the preview and both of its callbacks refer to the same cart.
    const auto sale = m_context.sale();
    const auto pickLocation = [this, sale](const CartLinePtr &line) {
        start(showPickingList(m_context.session, line, &sale->cart));
    };
    // A location that was picked in the preview has voided the validation, and with it the server's slip.
    const auto print = [this, sale] {
        // Asked again at the press, because isPrintPickSlipEnabled below holds the answer from
        // when the preview was opened.
        if (m_sale.status()->isValidated())
            start(m_printing.printPickSlip(**sale->fetchedInvoice));
        else
            m_context.prompts().showToast(valueOf("validate_before_pick_slip"));
    };
    start(showPickSlipPreview(m_context.session->navigator(), sale->cart,
                              {.onTap = pickLocation,
                               .onPrintPickSlip = canPrint ? std::function<void()>(print) : nullptr,
                               .isPrintPickSlipEnabled = m_sale.status()->isValidated(),
                               .isPickSlipLoading = *m_state.isPrinting}));
}

void CashierCubit::showAllOrders()
{
    start(m_context.session->navigator().showDialog(
        {"AllOrdersSheet", makeController<AllOrdersController>(*m_lists.readyToPay())}));
}

void CashierCubit::refreshReadyToPayOrders()
{
    // Also called at the end of coroutines, by which time this controller may have been closed.
    if (!m_sale.rules()->showPOSItem() && !isClosed())
        m_lists.readyToPay()->refresh();
}

bool CashierCubit::canLoadDocument() const
{
    return m_sale.rules()->canLoadDocument();
}

void CashierCubit::reset()
{
    m_state.orderDetails = std::nullopt;
    m_state.hasApprovedInvoice = false;
    m_saleType.setDefaultTransactionType();
    // An order that is being opened changes no list, and the other two reload theirs themselves.
    const bool isOwnClear = m_state.isLoadingDocument || m_state.isPaying || m_state.isStopping;
    // Sending and submitting are not among the three flags, so a clear during either still reloads
    // the data of a cashier.
    if (m_sale.rules()->isCashier() && !isOwnClear)
        m_panel.reloadCashierData();
}

// Takes the id by value, since the caller's reference need not last beyond the first await. The
// same holds for the invoice in openReturn.
Task<> CashierCubit::confirmAndStop(QString orderId)
{
    // The rule is asked again after the dialog, because the sale may have moved on while it was
    // open.
    if (!co_await confirmStop(m_context) || !canLoadDocument())
        co_return;
    // Stays up until the coroutine ends, so that reset sees it during the clear and leaves the
    // reload to the refresh in the last line.
    const LoaderScope busy(m_state.isStopping);
    const POSSession &session = *m_context.session;
    const auto reply =
        co_await session.api().callApi(session.client().stopOrder({.shift = session.openShift().id, .id = orderId}));
    // A failed call ends here with the sale still open and the order still loaded.
    if (!reply)
        co_return m_context.showFailure(reply.error().message);
    co_await m_sale.clearWithoutAsking();
    m_context.prompts().showToast(valueOf("stop_order_message"));
    refreshReadyToPayOrders();
}

Task<> CashierCubit::openReturn(InvoiceOut invoice)
{
    co_await m_context.session->navigator().pushNamed(
        Routes::returnInvoice,
        ReturnInvoiceArguments{.session = m_context.session, .invoice = invoice, .isValidated = true});
    // If the sale is not cleared, neither the paid list is refreshed nor a change of stock
    // announced.
    if (!co_await m_sale.clearWithoutAsking())
        co_return;
    if (m_panel.hasItemsTab())
        m_lists.paid()->refresh();
    emit m_context.stockChanged();
}
