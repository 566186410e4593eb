/*
 * Joins the sale, the validation, the documents and the export into one quotation page. Each
 * action checks its guard and then starts a task, and the guards are derived from the sale's
 * state, the validated files and the submitted flag. The usual path is validating, which provides
 * the quotation's id, and then submitting by that id. A CSV upload instead empties the cart first
 * and lets the validation fill it from the file.
 */
#include "screens/quotations/quotation_cubit.h"

#include "components/sale/sale_lock.h"
#include "core/files.h"
#include "core/localizations.h"
#include "platform/desktop_services.h"
#include "server/quotations/quotation_transaction.h"
#include "services/session/pos_session.h"

QuotationCubit::QuotationCubit(const SalesTransactionController::Dependencies &dependencies, FileDialogs &dialogs)
    : m_dialogs(dialogs),
      m_sale(dependencies, TransactionType::Quotation, this),
      m_documents(this, {dependencies.session, dialogs, dependencies.temporaryDirectory})
{
    m_context.plugIn(static_cast<QuotationHooks &>(*this), m_progress);
    // isBusy includes the download state, so a change in the documents has to reach the sale
    // through m_progress like the page's own flags.
    connect(&m_documents, &Controller::changed, &m_progress, &Controller::changed);
    connect(&m_context, &Controller::changed, this, &Controller::changed);
    connect(&m_validation, &Controller::changed, this, &Controller::changed);
    // A new transaction is a new quotation, so the mark of the submitted one must not block it.
    connect(dependencies.session.get(), &POSSession::transactionReplaced, this, [this] { m_isSubmitted = false; });
    connect(m_sale.offers(), &SaleOffersController::applyRequested, this, [this] {
        if (canShowOffers() && isSettled())
            start(m_validation.updateOfferStatus());
    });
    // The choices need the side panel.
    connect(&m_export, &QuotationExport::opened, this, [this] {
        m_sale.offers()->closeOffersList();
        m_sale.cancelCurrentOperation();
    });
}

void QuotationCubit::load()
{
    m_sale.load();
}

void QuotationCubit::goBack()
{
    if (m_sale.rules()->canLeave())
        close();
}

bool QuotationCubit::isValidating() const
{
    // The validation raises this flag on the sale for as long as its request runs; the page keeps
    // none of its own.
    return m_context.sale()->isBusy;
}

bool QuotationCubit::canValidate() const
{
    const auto sale = m_context.sale();
    return isSettled() && !m_isSubmitted && !m_validation.validated() && sale->hasCustomer() && !sale->cart.isEmpty();
}

bool QuotationCubit::canSubmit() const
{
    return isSettled() && !m_isSubmitted && m_validation.validated();
}

bool QuotationCubit::canShowOffers() const
{
    return m_context.isEditable() && m_context.sale()->isOnline;
}

bool QuotationCubit::canUpload() const
{
    return isSettled() && m_context.sale()->hasCustomer();
}

void QuotationCubit::validateQuotation()
{
    if (canValidate())
        start(m_validation.validateQuotation());
}

void QuotationCubit::submitQuotation()
{
    // canSubmit has just shown that the files are present, so they may be dereferenced. The id is
    // handed over by value and stays with the task even if the validation is dropped meanwhile.
    if (canSubmit())
        start(submit(m_validation.validated()->quotationId));
}

void QuotationCubit::uploadCSVFile()
{
    if (canUpload())
        start(upload());
}

void QuotationCubit::downloadQuotationTemplate()
{
    if (isSettled())
        start(m_documents.downloadQuotationTemplate());
}

bool QuotationCubit::isBusy() const
{
    return m_isPickingFile || m_isSubmitting || m_documents.isDownloading();
}

bool QuotationCubit::isSettled() const
{
    return m_context.isOpen() && !isValidating();
}

Task<> QuotationCubit::submit(QString quotationId)
{
    const SaleLock lock(m_context);
    const LoaderScope busy(m_isSubmitting);
    const auto reply =
        co_await m_context.session->api().callApi(m_context.session->client().submitQuotation({quotationId}));
    if (!reply)
        co_return m_context.showFailure(reply.error().message);
    m_isSubmitted = true;
    m_sale.offers()->closeOffersList();
    m_sale.cart()->editor()->cancel();
    m_context.prompts().showToast(valueOf("quotation_submitted_successfully"));
}

Task<> QuotationCubit::upload()
{
    if (!co_await makeRoomForUpload())
        co_return;
    LoaderScope busy(m_isPickingFile);
    const auto path = co_await m_dialogs.pickFile(valueOf("pick_csv_file"), "csv");
    // Ended by hand before canUpload is asked: isBusy reports this flag to the sale, and canUpload
    // asks the sale whether it is open.
    busy.finish();
    if (!path || !canUpload())
        co_return;
    if (const auto file = readFile(*path))
        co_await m_validation.validateCsv(*file);
    else
        m_context.showFailure(valueOfFormat("file_unreadable_format", {file.error().toHtmlEscaped()}));
}

Task<bool> QuotationCubit::makeRoomForUpload()
{
    if (m_context.sale()->cart.isEmpty())
        co_return true;
    // Copied before the sale is cleared, so that it can be set again afterwards. canUpload has
    // already required a customer.
    const POSCustomer customer = m_context.sale()->customer->value();
    const bool proceeds = co_await m_context.prompts().confirm(valueOf("clear_quotation_lines_warning_message"),
                                                               valueOf("proceed"), valueOf("cancel"));
    // Clearing is reached only after a yes; on a refusal the cart keeps its lines.
    if (!proceeds || !co_await m_sale.clearWithoutAsking())
        co_return false;
    co_await m_context.customerService.setCustomerWithBalance(customer);
    // The page may have been closed during the waits above, and then no file should be asked for.
    co_return !isClosed();
}
