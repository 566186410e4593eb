/*
 * Runs the page of one return invoice, from loading through validation, creation and submission to
 * the printed receipt. The stage is not stored but read from the transaction, and it decides what
 * the actions and the way back do. Loading, creating, submitting and printing pass through
 * whileLocked, which lets one of them run at a time under the transaction's loading flag. The
 * checkout and the printing helper do the actual work, while this controller decides what follows
 * from their outcome.
 */
#include "screens/returns/invoice/pos_return_invoice_controller.h"

#include "components/orders/cards/invoice_pdf.h"
#include "components/stock/stock_dialogs.h"
#include "core/localizations.h"
#include "domain/events/bus_events.h"
#include "screens/returns/invoice/return_invoice_loading.h"
#include "server/invoices/draft_invoice.h"
#include "services/session/pos_session.h"

POSReturnInvoiceController::POSReturnInvoiceController(const ReturnInvoiceArguments &arguments,
                                                       const Dependencies &dependencies)
    : m_row(arguments.invoice),
      m_context(this, arguments.session, arguments.isValidated),
      m_cart(this, m_context, dependencies.rights, dependencies.clipboard),
      m_checkout(m_context, m_refund, m_reason, dependencies.rights),
      m_printing(arguments.session, dependencies.rights, dependencies.printer, dependencies.temporaryDirectory)
{
    connect(&m_context, &Controller::changed, this, &Controller::changed);
    connect(&m_validation, &Controller::changed, this, &Controller::changed);
}

void POSReturnInvoiceController::goBack()
{
    if (stage() == Stage::Submitted)
        return accept();
    // A return that is still being loaded for the first time may be left, but once it is loaded a
    // running step holds the page.
    if (isClosed() || (isLoaded() && isLoading()))
        return;
    // The discard is started but not waited for; the page closes right after.
    if (stage() == Stage::Created)
        start(m_checkout.discard());
    close();
}

QString POSReturnInvoiceController::salesPerson() const
{
    const auto &persons = m_context.invoice.salesPersons;
    return persons.empty() ? valueOf("no_sales_person_selected") : persons.front().title;
}

POSReturnInvoiceController::Stage POSReturnInvoiceController::stage() const
{
    // Asked from the furthest stage backwards, so a submitted return that also counts as stored is
    // not taken for one that is merely created.
    if (m_context.transaction->stateAs<TransactionSubmittedState>())
        return Stage::Submitted;
    if (m_context.transaction->isStored())
        return Stage::Created;
    return isLoaded() ? Stage::Loaded : Stage::Loading;
}

QString POSReturnInvoiceController::errorText() const
{
    // Only the loading state carries this error; in any other state the text is empty.
    const auto *loading = m_context.transaction->stateAs<LoadingState>();
    return loading ? loading->error.value_or(QString()) : QString();
}

bool POSReturnInvoiceController::canValidate() const
{
    return isOpen() && !m_validation.isValidated() && !m_context.cart().isEmpty();
}

int POSReturnInvoiceController::printCount() const
{
    const auto *submitted = m_context.transaction->stateAs<TransactionSubmittedState>();
    return submitted ? submitted->printCount : 0;
}

QString POSReturnInvoiceController::printLabel() const
{
    const auto *submitted = m_context.transaction->stateAs<TransactionSubmittedState>();
    return submitted ? submitted->printLabel() : QString();
}

void POSReturnInvoiceController::reload()
{
    // A stored return is not loaded again, since that would replace its cart with the lines from
    // the server.
    if (!m_context.transaction->isStored())
        start(whileLocked(&POSReturnInvoiceController::initialize));
}

void POSReturnInvoiceController::validate()
{
    if (canValidate() && !isValidating())
        start(m_validation.validate());
}

void POSReturnInvoiceController::createTransaction()
{
    if (canCreate())
        start(whileLocked(&POSReturnInvoiceController::create));
}

void POSReturnInvoiceController::submitTransaction()
{
    if (stage() == Stage::Created)
        start(whileLocked(&POSReturnInvoiceController::submit));
}

void POSReturnInvoiceController::printReceipt()
{
    if (stage() == Stage::Submitted)
        start(whileLocked(&POSReturnInvoiceController::print));
}

void POSReturnInvoiceController::previewPickSlip()
{
    // The preview and its print button do not take the page's lock; the pick slip has a loading
    // flag of its own.
    start(showPickSlipPreview(m_context.session->navigator(), m_context.cart(),
                              {.onPrintPickSlip = [this] { start(printPickSlip()); },
                               .isPrintPickSlipEnabled = m_validation.isValidated(),
                               .isPickSlipLoading = m_isPickSlipLoading}));
}

void POSReturnInvoiceController::viewInvoice()
{
    start(viewInvoicePdf(m_context.session->navigator(), m_row));
}

void POSReturnInvoiceController::printInvoice()
{
    start(printInvoicePdf(m_context.session->navigator(), m_row));
}

// The flag is up before the step first waits, so that a second press finds it.
Task<> POSReturnInvoiceController::whileLocked(Step step)
{
    // A step that is already running makes this one end silently; it is not queued. Steps that
    // follow each other must therefore call the next one directly: create awaits submit, and
    // submit awaits print. Sent through here again, they would find the flag up and do nothing.
    if (isLoading() || isClosed())
        co_return;
    const LoaderScope locked(m_context.transaction->isLoading);
    co_await (this->*step)();
}

Task<> POSReturnInvoiceController::initialize()
{
    // The lines of a return that was made here come back as sold, and must be priced again. One that was opened
    // validated comes back as the server holds it, and stays so.
    if (!m_context.isOpenedValidated)
        m_validation.invalidate();
    m_context.transaction->startLoading();
    // The operation mode may hold an error instead of a value; it is then shown as the loading
    // error and no invoice is requested.
    if (!m_context.operationMode)
        co_return m_context.transaction->failLoading(m_context.operationMode.error());
    auto invoice = co_await loadReturnInvoice(m_context.session, m_row.id);
    if (invoice)
        show(std::move(*invoice));
    else
        m_context.transaction->failLoading(invoice.error());
}

void POSReturnInvoiceController::show(ReturnInvoice invoice)
{
    SalesTransactionViewModel &transaction = *m_context.transaction;
    // Runs only while the transaction has no invoice id. Once the id is set, showing the invoice
    // again leaves the reason as it stands on the page.
    if (m_context.isOpenedValidated && !*transaction.invoiceId) {
        transaction.invoiceId = invoice.id;
        m_reason.fill(invoice.returnReason.value_or(QString()));
        m_validation.markValidated();
    }
    // A copy, so that narrowing the payment methods to those for this refund does not touch the
    // session's profile.
    POSProfileData profile = m_context.session->profileData();
    profile.paymentMethods = refundMethods(profile, invoice);

    transaction.customer = invoice.customer;
    transaction.cart.replaceLines(invoice.items);
    // Only the discount percentage is taken over; the totals are passed with their default values.
    transaction.cart.updateFetchedData(invoice.additionalDiscountPercentage, {});
    m_context.refundLimit = invoice.refundLimit;
    // Moved only now, because the refund methods, customer, lines, discount and limit above are
    // all read from it.
    m_context.invoice = std::move(invoice);
    transaction.initFromProfile(profile);
}

Task<> POSReturnInvoiceController::create()
{
    // Submission follows at once, but only when the checkout reports that the return was created.
    if (co_await m_checkout.create())
        co_await submit();
}

Task<> POSReturnInvoiceController::submit()
{
    const auto outcome = co_await m_checkout.submit();
    // The page may have been closed while the submission was waiting; then it neither prints nor
    // announces anything.
    if (isClosed())
        co_return;
    // Any outcome other than these two leaves the page open as it is, so the user can try again.
    if (outcome == ReturnCheckout::Outcome::Booked) {
        co_await print();
    } else if (outcome == ReturnCheckout::Outcome::AwaitsApproval) {
        // A return awaiting approval has no receipt printed here. The invoice search is told to
        // refresh, and the page closes.
        m_context.session->events().fire(RefreshSearchInvoicesRequestedEvent{});
        close();
    }
}

Task<> POSReturnInvoiceController::print()
{
    return m_printing.printReceiptAgain(m_context.transaction);
}

Task<> POSReturnInvoiceController::printPickSlip()
{
    // Kept in a local that lasts through the print. A missing draft and a draft without a print
    // format get the same message, before the loading flag is raised.
    const auto draft = *m_context.transaction->fetchedInvoice;
    if (!draft || !draft->pickSlipPrintFormat)
        co_return m_context.prompts().showToast(valueOf("no_pick_slip_print_format"));

    const LoaderScope loading(m_isPickSlipLoading);
    co_await m_printing.printPickSlip(m_context.transaction, *draft);
}
