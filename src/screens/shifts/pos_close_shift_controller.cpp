/*
 * Closes a shift in two stages, first on the server and then in the local database, and afterwards
 * ends the session, prints the report and leaves. m_closing holds the server's answer and
 * m_isShiftClosed records the local save, so a retry resumes at the stage that failed. The figures
 * are read when the page opens and again under the upload lock just before closing, keeping the
 * counts entered so far. The close button runs all this through closeShift, whose result says
 * whether the shift is closed.
 */
#include "screens/shifts/pos_close_shift_controller.h"

#include "core/dates.h"
#include "core/localizations.h"
#include "core/task_lock.h"
#include "domain/events/bus_events.h"
#include "domain/shifts/shift_totals.h"
#include "kit/prompts/url_helper.h"
#include "printing/printer_service.h"
#include "screens/shifts/closing_amount_controller.h"
#include "screens/shifts/shift_warning_controller.h"
#include "server/files/stream_file_client.h"
#include "services/session/pos_session_manager.h"

POSCloseShiftController::POSCloseShiftController(std::shared_ptr<POSSessionManager> manager, PrinterService &printer,
                                                 Clipboard &clipboard, QString temporaryDirectory)
    : m_manager(std::move(manager)),
      m_printer(printer),
      m_clipboard(clipboard),
      m_temporaryDirectory(std::move(temporaryDirectory)),
      m_methods(this, {{"title", &POSShiftAmount::title},
                       {"amount", [](const POSShiftAmount &method) { return method.closingAmount.amount(); }},
                       {"isMandatory", &POSShiftAmount::isMandatory}}),
      m_closeButton(this, m_manager->clock(), [this] { return closeShift(); }),
      m_leaving(this, m_manager->clock())
{
    // canCount depends on the button's state, so its changes are passed on.
    connect(&m_closeButton, &Controller::changed, this, &Controller::changed);
}

bool POSCloseShiftController::showsFigures() const
{
    return hasShift() && handlesCash(profile());
}

bool POSCloseShiftController::canCount() const
{
    // Once the server has answered, the counts are already sent and must stay as they are, even if
    // the local save failed.
    return !m_closing && m_closeButton.state() != RoundedLoadingButtonController::ButtonState::Loading;
}

QString POSCloseShiftController::openDate() const
{
    return DateTimeHelper::convertTimeStampToDate(m_figures.shift.timestamp);
}

QString POSCloseShiftController::closeDate() const
{
    return DateTimeHelper::asDate(m_manager->clock().now());
}

QString POSCloseShiftController::grandTotal() const
{
    return asFixed(totalClosingAmounts(profile().paymentMethods).amount());
}

QString POSCloseShiftController::expectedGrandTotal() const
{
    return asFixed(expectedTotalClosingAmounts(profile().paymentMethods).amount());
}

// The screen beneath must not stay open on a shift that has been closed.
void POSCloseShiftController::goBack()
{
    // Leaving is ignored while closeShift is at work, including while it prints.
    if (m_isClosing)
        return;
    if (m_isShiftClosed)
        accept();
    else
        close();
}

void POSCloseShiftController::countMethod(int row)
{
    if (canCount() && m_methods.hasRow(row))
        start(enterCount(row));
}

void POSCloseShiftController::copyShiftId()
{
    copyToClipboard(m_clipboard, m_manager->prompts(), shiftId());
}

Task<> POSCloseShiftController::initialize()
{
    const LoaderScope busy(m_isLoading);
    co_await readFigures();
}

// False when there is no open shift.
Task<bool> POSCloseShiftController::readFigures()
{
    auto figures = co_await loadShiftFigures(&m_manager->dbController(), m_manager->userId());
    // The new figures replace m_figures below, so the entered counts are carried over first.
    // Without this, the second reading in closeOnServer would wipe them.
    if (figures)
        figures->keepCounts(m_figures);
    else
        m_error = valueOf("no_open_shift");
    // With no shift, empty figures take the place of old ones.
    m_figures = figures.value_or(ShiftFigures());
    showMethods();
    co_return hasShift();
}

void POSCloseShiftController::showMethods()
{
    m_methods.setRows(profile().paymentMethods);
    emit changed();
}

Task<> POSCloseShiftController::enterCount(int row)
{
    const auto page = makeController<ClosingAmountController>(m_methods.at(row), profile().currency);
    co_await m_manager->navigator().push({"POSCloseShiftAmountsScreen", page});
    // The page edited a copy, so its method is put back into the shift, from which the totals and
    // the closing request are made.
    m_figures.shift.profile.paymentMethods.at(row) = page->method();
    showMethods();
}

Task<bool> POSCloseShiftController::closeShift()
{
    // A further press after success neither closes nor prints again.
    if (m_isShiftClosed)
        co_return true;
    const LoaderScope busy(m_isClosing);
    // An answer from an earlier attempt is still here if only the local save failed, and the
    // server is then not asked to close the shift twice.
    if (!m_closing)
        co_await closeOnServer();
    // Still empty if the cashier declined, the figures changed or the request failed.
    if (!m_closing)
        co_return false;

    try {
        co_await m_manager->dbController().getPOSShiftRepository().setShiftAsClosed(shiftId());
    } catch (const std::runtime_error &error) {
        makeLogger("POSCloseShiftScreen").error(QString("Failed to mark the shift closed: ") + error.what());
        // Started and not awaited, because co_await is not allowed inside a catch block.
        start(m_manager->prompts().showErrorDialog(valueOf("close_shift_not_saved"), {.details = error.what()}));
        co_return false;
    }
    // Set only after both stages, as goBack uses it to choose between accepting and closing.
    m_isShiftClosed = true;
    m_manager->closeSession();
    // Failures in here are shown in a dialog but do not undo the closing.
    co_await printReport();
    m_manager->events().fire(POSShiftStateChangedEvent{.isOpen = false});

    const QString warning = m_closing->warningMessage.value_or(QString());
    // Both ways of leaving run after this coroutine has returned: a warning waits for the cashier,
    // otherwise the page accepts after one second.
    if (m_closing->withWarning && !warning.isEmpty() && !isClosed())
        start(leaveAfterWarning(warning));
    else
        m_leaving.startOnce(1s, [this] { accept(); });
    co_return true;
}

Task<> POSCloseShiftController::closeOnServer()
{
    // The sales screen beneath goes on uploading. Nothing may arrive between reading the books and closing them.
    const auto turn = co_await m_manager->uploadLock().takeTurn();
    // Kept aside because readFigures replaces m_figures.
    const int shownCount = m_figures.transactionsCount;
    if (!co_await readFigures() || isClosed())
        co_return;
    // If 12 transactions were shown and there are now 13, the cashier has to look again. The page
    // already shows the new figures, so the next press compares 13 with 13. Where no figures are
    // shown, there is nothing to check again.
    if (showsFigures() && m_figures.transactionsCount != shownCount) {
        m_manager->prompts().showToast(valueOf("shift_figures_changed"));
        co_return;
    }
    // Asked with the upload turn still held, so the figures stay those that are sent below.
    if (!co_await confirmClosing())
        co_return;

    const auto request = POSCloseShiftInputModel::fromDomainModel(
        m_figures.shift, m_figures.transactionsCount, m_manager->clock().now(), m_figures.paymentEntriesCount);
    const auto reply = co_await m_manager->api().callApi(m_manager->client().closeShift(request));
    // An error without a message gives no toast; m_closing stays empty and closeShift returns
    // false.
    if (reply)
        m_closing = reply->data;
    else if (!reply.error().message.isEmpty())
        m_manager->prompts().showToast(reply.error().message);
}

Task<bool> POSCloseShiftController::confirmClosing()
{
    if (m_figures.unsentCount > 0) {
        const QString question = valueOfFormat("close_shift_unsent_format", {QString::number(m_figures.unsentCount)});
        if (!co_await m_manager->prompts().confirm(question, valueOf("close_shift"), valueOf("no")))
            co_return false;
    }
    // A user who sells without handling cash has no amounts to count, so a total of zero needs no
    // question. For others, zero suggests that the counting was forgotten, and the dialog's result
    // decides.
    const bool onlySells = !handlesCash(profile()) && profile().user.sales;
    if (onlySells || totalClosingAmounts(profile().paymentMethods) != Money())
        co_return true;
    co_return co_await m_manager->navigator().showDialog({"ClosingShiftWarningDialog", makeController<Controller>()});
}

Task<> POSCloseShiftController::printReport()
{
    // Without a report from the server there is nothing to print, and the closing goes on.
    if (!m_closing->pdf)
        co_return;
    const StreamFileClient files(m_manager->calls(), m_manager->user()->credentials());
    const auto file = co_await files.streamFile(*m_closing->pdf, m_temporaryDirectory, shiftId() + ".pdf");
    if (!file) {
        co_await m_manager->prompts().showErrorDialog(valueOf("close_shift_pdf_download_failed"));
        co_return;
    }
    // Escaped so that characters such as < in the printer's message appear as text.
    if (const auto printed = co_await m_printer.printPdf(file->data); !printed)
        co_await m_manager->prompts().showErrorDialog(printed.error().toHtmlEscaped());
}

// The text is taken by value, since this coroutine outlives the local string in closeShift.
Task<> POSCloseShiftController::leaveAfterWarning(QString warning)
{
    co_await m_manager->navigator().showDialog({"ShiftWarningPopup", makeController<ShiftWarningController>(warning)});
    accept();
}
