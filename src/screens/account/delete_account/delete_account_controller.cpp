#include "screens/account/delete_account/delete_account_controller.h"

#include "core/dates.h"
#include "core/event_bus.h"
#include "core/localizations.h"
#include "core/prompts.h"
#include "services/connection/api_wrapper.h"
#include "services/connection/failure_text.h"
#include "services/user/user_events.h"
#include "services/user/user_session_data.h"

QString DeleteAccountController::question() const
{
    return valueOfFormat("delete_account_hint_2", {m_dependencies.user->fullName()});
}

void DeleteAccountController::run(Task<> (DeleteAccountController::*step)())
{
    if (!isLoading() && !isClosed())
        start((this->*step)());
}

Task<> DeleteAccountController::getMasterData()
{
    const LoaderScope busy(m_isLoading);
    m_error = QString();
    const auto reply = co_await m_dependencies.api.callApi(m_dependencies.client.getDeletionMasterData());
    // Whoever has cancelled meanwhile must not have the account deleted.
    if (isClosed())
        co_return;
    if (!reply) {
        m_error = failureText(reply.error());
        co_return;
    }

    const QStringList reasons(reply->data.deletionReasons.begin(), reply->data.deletionReasons.end());
    if (reasons.isEmpty())
        co_return co_await requestUserDeletion();
    accept();
    co_await m_dependencies.navigator.showDialog(
        {"SelectDeleteReasonDialog", makeController<DeleteAccountController>(m_dependencies, reasons)});
}

Task<> DeleteAccountController::requestUserDeletion()
{
    if (!m_reasons.isEmpty() && m_selectedReason < 0)
        co_return m_dependencies.prompts.showToast(valueOf("select_account_delete_reason"));

    const LoaderScope busy(m_isLoading);
    const auto reply = co_await m_dependencies.api.callApi(
        m_dependencies.client.requestUserDeletion(m_reasons.value(m_selectedReason)));
    if (!reply)
        co_return showFailure(reply.error());

    const QString willDeleteAt = reply->data.willDeleteAt;
    m_dependencies.user->updateWillDeleteAt(willDeleteAt);
    m_dependencies.events.fire(UserChangedEvent{});
    accept();
    if (hasDeletionDateCome(willDeleteAt, m_dependencies.clock.now()))
        co_await showAccountDeletedDialog(m_dependencies.navigator, willDeleteAt, m_dependencies.signOut);
    else
        co_await showMessageDialog(
            valueOfFormat("account_deletion_on_hint", {DateTimeHelper::formatDeletionDateUtc(willDeleteAt)}));
}

Task<> DeleteAccountController::cancelUserDeletion()
{
    const LoaderScope busy(m_isLoading);
    const auto reply = co_await m_dependencies.api.callApi(m_dependencies.client.cancelUserDeletion());
    if (!reply)
        co_return showFailure(reply.error());

    m_dependencies.user->removeWillDeleteAt();
    m_dependencies.events.fire(UserChangedEvent{});
    accept();
    co_await showMessageDialog(valueOf("cancel_delete_success"));
}

void DeleteAccountController::showFailure(const ApiFailure &failure)
{
    if (!failure.message.isEmpty())
        m_dependencies.prompts.showToast(failure.message);
}

Task<bool> DeleteAccountController::showMessageDialog(const QString &text)
{
    return m_dependencies.navigator.showDialog({"DeletionMessageDialog", makeController<DeletionMessage>(text)});
}
