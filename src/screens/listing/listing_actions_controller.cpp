/*
 * Sends an action on a listed item together with the user's notes, and reports the outcome in a
 * toast. The form's button calls submitAction(), whose result tells it whether the action went
 * through.
 */
#include "screens/listing/listing_actions_controller.h"

#include "core/localizations.h"
#include "core/prompts.h"
#include "services/connection/api_wrapper.h"

namespace {

// The first length that is refused.
constexpr int notesLimit = 1000;

} // namespace

Task<bool> ListingActionsController::submitAction(QString actionId)
{
    // Notes of 999 characters pass and 1000 are refused, before anything is sent.
    if (m_notes->size() >= notesLimit) {
        m_prompts.showToast(valueOf("max_length_is").trimmed() + ' ' + QString::number(notesLimit));
        co_return false;
    }

    const LoaderScope busy(m_isBusy);
    const auto reply = co_await m_api.callApi(m_client.submitAction(actionId, m_itemId, m_notes));
    if (!reply) {
        if (!reply.error().message.isEmpty())
            m_prompts.showToast(reply.error().message);
        co_return false;
    }
    // Set only on success and not cleared here by a later failure.
    m_hasSubmitted = true;
    m_prompts.showToast(valueOf("action_submitted_successfully"));
    co_return true;
}

ListingActionForm::ListingActionForm(std::shared_ptr<ListingActionsController> actions, Clock &clock, TitledItem action)
    : m_actions(std::move(actions)),
      m_action(std::move(action)),
      m_submit(this, clock, [this] { return m_actions->submitAction(m_action.id); }, [this] { accept(); })
{}
