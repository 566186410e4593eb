/*
 * Runs the payment entry screen: loads the form, submits it, records the booked entry in the local
 * database and prints the receipt. submit() keeps a fixed order: find the open shift, send,
 * record, keep the receipt, print. The busy flags and the receipt decide what is open to the user,
 * and they also lock the form. A submitted entry stays on screen for reprinting until
 * clearSelections() or a reload forgets its receipt.
 */
#include "screens/payment_entries/pos_payment_entry_controller.h"

#include "core/dates.h"
#include "core/logging.h"
#include "printing/printer_service.h"
#include "server/files/stream_file_client.h"
#include "server/listing/listing_clients.h"
#include "services/connection/failure_text.h"
#include "services/session/open_close_shift.h"
#include "services/session/pos_session.h"
#include "storage/shifts/shift_repository.h"
#include "storage/transactions/transaction_repository.h"

namespace {

const Logger logger = makeLogger("POSPaymentEntryController");

} // namespace

// m_form takes m_session and not the parameter, which has been moved from by then.
POSPaymentEntryController::POSPaymentEntryController(std::shared_ptr<POSSession> session, PrinterService &printer,
                                                     QString temporaryDirectory, ShowDrawer showDrawer)
    : m_session(std::move(session)),
      m_printer(printer),
      m_temporaryDirectory(std::move(temporaryDirectory)),
      m_showDrawer(std::move(showDrawer)),
      m_form(this, m_session)
{
    connect(&m_form, &Controller::changed, this, &Controller::changed);
    // The form's own changes arrive here as well, so setting an unchanged lock must announce
    // nothing, or the two would go round in circles.
    connect(this, &Controller::changed, this, [this] { m_form.setLocked(isBusy() || isSubmitted()); });
}

// No way leads off the screen while an entry is on its way: the shift could be closed without it.
void POSPaymentEntryController::goBack()
{
    if (!m_isSubmitting)
        close();
}

void POSPaymentEntryController::getMasterData()
{
    if (!isBusy())
        start(loadForm());
}

void POSPaymentEntryController::submitPaymentEntry()
{
    if (!canSubmit())
        return;
    // toRequest() expects a valid form, so it is reached only after this check.
    if (const auto error = m_form.validate())
        m_session->prompts().showToast(*error);
    else
        start(submit(m_form.toRequest()));
}

void POSPaymentEntryController::printReceipt()
{
    // The first star reads the observed field, the second the optional in it, which isSubmitted()
    // has to vouch for.
    if (isSubmitted() && !isBusy())
        start(print(**m_receipt));
}

void POSPaymentEntryController::clearSelections()
{
    if (!canStartNew())
        return;
    m_form.clear();
    forgetReceipt();
}

void POSPaymentEntryController::openDrawer(bool hasTools)
{
    if (!m_isSubmitting)
        m_showDrawer(*this, hasTools);
}

void POSPaymentEntryController::closeShift()
{
    if (!m_isSubmitting)
        start(openCloseShift(&m_session->navigator(), this));
}

Task<> POSPaymentEntryController::loadForm()
{
    const LoaderScope busy(m_isLoading);
    m_errorMessage = QString();
    const POSClient client = m_session->client();
    const DefaultListingMetaDataClient listing(m_session->calls(), m_session->user()->credentials(),
                                               BusinessObjects::salesInvoice);
    // Without a form, the failure becomes the screen's error message. If a reload fails, the form
    // at hand stays and a toast is enough.
    const auto fail = [this](const ApiFailure &failure) {
        if (!m_hasForm)
            m_errorMessage = failureText(failure);
        else if (!isClosed())
            m_session->prompts().showToast(failureText(failure));
    };

    const auto masterData =
        co_await m_session->api().callApi(client.getPaymentEntryMasterData(m_session->sessionProfileId()));
    if (!masterData)
        co_return fail(masterData.error());
    const auto metadata = co_await m_session->api().callApi(listing.getMetaData());
    if (!metadata)
        co_return fail(metadata.error());

    // setMasterData() selects the first mode of payment and cannot do with an empty list. A reload
    // that brings none also withdraws a form shown before.
    m_hasForm = !masterData->data.modesOfPayment.empty();
    if (m_hasForm)
        m_form.setMasterData(masterData->data, metadata->data);
    else
        m_errorMessage = valueOf("pos_no_payment_methods");
    forgetReceipt();
}

void POSPaymentEntryController::forgetReceipt()
{
    m_receipt = std::nullopt;
    m_printCount = 0;
}

Task<> POSPaymentEntryController::submit(SubmitPaymentEntryIn entry)
{
    // Finished by hand ahead of each dialog, which would otherwise keep the screen busy until it
    // is dismissed.
    LoaderScope busy(m_isSubmitting);
    Prompts &prompts = m_session->prompts();
    // The entry is tied to the shift open at this moment; without one, nothing is sent.
    const auto shift = co_await m_session->dbController().getPOSShiftRepository().getOpenShift(m_session->userId());
    if (!shift) {
        busy.finish();
        co_await prompts.showErrorDialog(valueOf("no_open_session"));
        co_return;
    }

    entry.openShift = shift->id;
    const auto reply = co_await m_session->api().callApi(m_session->client().submitPaymentEntry(entry));
    if (!reply) {
        busy.finish();
        // A failure without a message ends quietly, with nothing recorded.
        if (!reply.error().message.isEmpty())
            co_await prompts.showErrorDialog(reply.error().message);
        co_return;
    }

    // The server has booked the entry by now, so a storage error is kept for the end and does not
    // stop the receipt.
    const auto storageError = co_await record(entry);
    // Set before the busy flag falls. The other way round, the form would unlock for a moment and
    // the same entry could be sent twice.
    m_receipt = reply->data;
    busy.finish();
    if (!isClosed())
        co_await print(reply->data);
    // Last, since the dialog of a failed print would replace this one.
    if (storageError)
        co_await prompts.showErrorDialog(valueOf("sale_booked_but_not_recorded"), {.details = storageError});
}

// Returns the reason as text and does not throw, so that submit() can carry on with the booked
// entry.
Task<ValidationError> POSPaymentEntryController::record(SubmitPaymentEntryIn entry)
{
    try {
        co_await m_session->dbController().getPOSTransactionRepository().addPaymentEntry(
            {.shiftId = entry.openShift,
             .userId = m_session->userId(),
             .customerId = entry.customer,
             .currency = m_form.currencyId(),
             .mode = toString(entry.mode),
             .modeOfPayment = entry.modeOfPayment,
             .amount = entry.totalAmount,
             .timestamp = DateTimeHelper::toUtcTimeStamp(m_session->clock().now())});
        co_return std::nullopt;
    } catch (const std::exception &error) {
        const QString reason = QString::fromUtf8(error.what());
        logger.error("Failed to record a booked payment entry: " + reason);
        co_return reason;
    }
}

Task<> POSPaymentEntryController::print(POSPaymentEntryReceipt receipt)
{
    LoaderScope busy(m_isPrinting);
    const auto &url = receipt.paymentEntryPrintFormatDesktop;
    // A print format from the server is fetched and printed as a PDF; otherwise the printer
    // service gets the receipt data.
    auto printing =
        url ? printDocument(*url, receipt.paymentEntryId + ".pdf") : m_printer.printReceipt(receipt.receipt);
    const auto printed = co_await std::move(printing);
    busy.finish();
    // An error opens a dialog, with its text escaped so that a "<" is not read as markup. False
    // means nothing was printed, and only true raises the count.
    if (!printed)
        co_await m_session->prompts().showErrorDialog(printed.error().toHtmlEscaped());
    else if (*printed)
        m_printCount = m_printCount + 1;
}

// Takes its arguments by value, since the file name that print() puts together is a temporary,
// gone before the task is awaited.
Task<Result<bool>> POSPaymentEntryController::printDocument(QUrl url, QString fileName)
{
    const StreamFileClient files(m_session->calls(), m_session->user()->credentials());
    const auto file = co_await files.streamFile(url, m_temporaryDirectory, fileName);
    if (file)
        co_return co_await m_printer.printPdf(file->data);
    // The snackbar has told the user, so this gives false; an error would make print() open a
    // dialog as well.
    m_session->prompts().showSnackbar(valueOf("invoice_pdf_download_failed"), file.error().message);
    co_return Result<bool>(false);
}
