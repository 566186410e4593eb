/*
 * Takes one request from loading through validation to submission. Loading fills the cart with the
 * server's lines; validating sends the cart and puts the server's answer in its place, together
 * with the id of a draft; submitting sends that id and not the lines. A change event from the
 * lines therefore withdraws the validation, so that what is submitted is what was validated. After
 * a submission or a stop, the request is loaded again to show its new status.
 */
#include "screens/material_requests/details/material_request_details_controller.h"

#include "components/stock/stock_dialogs.h"
#include "domain/events/bus_events.h"
#include "screens/material_requests/details/transfer_printing.h"
#include "services/connection/failure_text.h"
#include "services/session/pos_session.h"

MaterialRequestDetailsController::MaterialRequestDetailsController(MaterialRequestContext context,
                                                                   MaterialRequestType type, QString id)
    : m_context(std::move(context)),
      m_type(type),
      m_id(std::move(id)),
      m_lines(this, m_context, [this](SearchItemResult result) { return addItemToCart(std::move(result)); })
{
    // The table's options depend on the loaded status and on the running operation, so they are
    // worked out again after each change.
    connect(this, &Controller::changed, this, &MaterialRequestDetailsController::configureTable);
    // A validation still under way is superseded on closing, so its late reply neither touches the
    // cart nor shows an error.
    connect(this, &Controller::closed, this, [this] { m_validation.cancel(); });
    m_context.session->events().on<MaterialRequestChangedEvent>(
        this, [this](const MaterialRequestChangedEvent &) { clearValidation(); });
}

void MaterialRequestDetailsController::load()
{
    start(getMaterialRequestDetails());
}

void MaterialRequestDetailsController::validate()
{
    if (canValidate())
        start(validateMaterialRequest());
}

void MaterialRequestDetailsController::submit()
{
    if (canSubmit())
        start(submitMaterialTransfer());
}

void MaterialRequestDetailsController::stop()
{
    if (canStop())
        start(stopMaterialRequest());
}

void MaterialRequestDetailsController::previewPickSlip()
{
    if (offersValidation()) {
        start(showPickSlipPreview(m_context.session->navigator(), m_lines.cart(),
                                  {.onTap = [this](CartLinePtr line) { choosePickingLocation(line); }}));
    }
}

// Throws when nothing is loaded, so callers must check isLoaded() first.
RequestProgress MaterialRequestDetailsController::progress() const
{
    return {m_type, m_details->value().status, m_details->value().transferStatus};
}

void MaterialRequestDetailsController::configureTable()
{
    // A locked request gets the plain options. While a submission or stop runs, the editing
    // options stay but are made read-only below.
    CartOptions options =
        isLoaded() && !progress().isLocked() ? m_lines.editingOptions() : CartOptions{.showPrices = false};
    options.readOnly = isConcluding();
    options.showPickingLocation = true;
    options.onTapPickingLocation = [this](CartLinePtr line) { choosePickingLocation(line); };
    m_lines.table()->configure(std::move(options));
    // A line left selected could still be edited through the selection, so it is dropped with the
    // right to edit.
    if (!canEditLines())
        m_lines.service().selectLine(nullptr);
}

// Stock that arrives is put where the user says; stock that leaves is picked where the server says.
void MaterialRequestDetailsController::choosePickingLocation(const CartLinePtr &line)
{
    if (isConcluding())
        return;
    start(isInward() ? showPickingLocationSearch(m_context.session, line, m_lines.cart())
                     : showPickingList(m_context.session, line));
}

// Leaves m_stockEntryId alone, so that the next validation updates the same draft instead of
// asking for another.
void MaterialRequestDetailsController::clearValidation()
{
    m_validation.cancel();
    m_isValidated = false;
}

// Once the screen has closed, the cart may be a sale's.
Task<> MaterialRequestDetailsController::getMaterialRequestDetails()
{
    // Everything from the previous load goes before the request is sent. With m_details empty, the
    // offers and the editing are off until the new lines are in place.
    clearValidation();
    m_stockEntryId.reset();
    m_details = std::nullopt;
    m_lines.clear();

    const auto reply = co_await callPlainly(m_context.client().getMaterialRequestDetails(m_id, m_type));
    if (!reply) {
        m_error = failureText(reply.error());
        co_return;
    }
    auto lines = co_await m_lines.cartLinesOf(reply->data);
    // Both awaits above may outlast the screen, so this must come before the cart is touched.
    if (isClosed())
        co_return;
    if (!lines) {
        m_error = lines.error();
        m_context.session->prompts().showErrorDialog(lines.error().toHtmlEscaped());
        co_return;
    }
    // The lines go in before the details, since the details are what unlock editing.
    m_lines.replace(std::move(*lines));
    m_details = reply->data;
}

// The full list takes no items, but still hears the scanner.
Task<bool> MaterialRequestDetailsController::addItemToCart(SearchItemResult result)
{
    // Checked on arrival, because a search begun earlier may deliver its item after the screen has
    // closed or a submission has started.
    if (isClosed() || !canEditLines() || m_lines.itemList()->mode() == ItemListMode::Full)
        co_return false;
    co_return co_await m_lines.addOrRaise(result.item);
}

Task<> MaterialRequestDetailsController::validateMaterialRequest()
{
    // The flag stays up until this coroutine ends, even if an edit supersedes it midway.
    // canValidate() is false until then, so two validations do not run side by side.
    const LoaderScope validating(m_isValidating);
    const auto request = m_validation.begin();
    const auto reply = co_await m_context.session->api().callApi(
        m_context.client().validateMaterialTransfer({.materialRequest = m_id,
                                                     .posProfile = m_context.session->sessionProfileId(),
                                                     .stockEntry = m_stockEntryId,
                                                     .transferType = m_type,
                                                     .items = m_lines.toTransferItems()}));
    if (!reply) {
        // The user has changed the lines since, so an error about the old ones would mislead.
        if (!request.isSuperseded())
            m_context.showFailure(reply.error());
        co_return;
    }
    // Kept even when the reply is superseded, because the draft exists on the server by now and
    // the next validation has to name it.
    m_stockEntryId = reply->data.stockEntryId;

    auto lines = co_await m_lines.cartLinesOf(reply->data);
    if (request.isSuperseded())
        co_return;
    if (!lines) {
        m_context.session->prompts().showErrorDialog(lines.error().toHtmlEscaped());
        co_return;
    }
    // Replacing comes before the flag is raised, so a change event during the replacement could
    // not leave the cart marked as unvalidated.
    m_lines.replace(std::move(*lines));
    m_isValidated = true;
}

Task<> MaterialRequestDetailsController::submitMaterialTransfer()
{
    const LoaderScope submitting(m_isSubmitting);
    POSSession &session = *m_context.session;
    // value() relies on canSubmit(): m_isValidated is raised only after a reply has stored the id,
    // and loading clears both.
    const auto reply = co_await session.api().callApi(m_context.client().submitMaterialTransfer(
        {.materialRequest = m_id, .posProfile = session.sessionProfileId(), .stockEntry = m_stockEntryId.value()}));
    if (!reply)
        co_return m_context.showFailure(reply.error());

    if (reply->data.pdf) {
        // The reload waits until the printing dialog has closed, and m_isSubmitting stays up
        // meanwhile.
        co_await session.navigator().showDialog(
            {"MaterialRequestPrintingDialogWidget",
             makeController<TransferPrinting>(m_context, reply->data.materialRequest, *reply->data.pdf)});
    }
    session.prompts().showToast(valueOf("end_material_request_successfully"));
    co_await showProgress();
}

Task<> MaterialRequestDetailsController::stopMaterialRequest()
{
    const LoaderScope stopping(m_isStopping);
    if (co_await m_context.stopMaterialRequest(m_id))
        co_await showProgress();
}

// The signal goes out even when the screen has closed, so that a list behind it can refresh; the
// reload is for an open screen alone. The callers' loader scopes are still alive here, so their
// flags last until the reload is done.
Task<> MaterialRequestDetailsController::showProgress()
{
    emit progressed();
    if (!isClosed())
        co_await getMaterialRequestDetails();
}
