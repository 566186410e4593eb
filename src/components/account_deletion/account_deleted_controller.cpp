/*
 * Supplies the deletion notice's text, the test for when it is due, and the call that shows it
 * with the sign-out to run.
 */
#include "components/account_deletion/account_deleted_controller.h"

#include "core/dates.h"
#include "core/localizations.h"

QString AccountDeletedController::message() const
{
    // Formatted from the server's text at each read, so no second copy has to be kept in step.
    return valueOfFormat("account_deletion_on_hint", {DateTimeHelper::formatDeletionDateUtc(m_willDeleteAt)});
}

bool hasDeletionDateCome(const QString &willDeleteAt, const QDateTime &now)
{
    const auto moment = DateTimeHelper::parseServerUtc(willDeleteAt);
    return moment && DateTimeHelper::isAfterUtc(*moment, now);
}

Task<bool> showAccountDeletedDialog(Navigator &navigator, const QString &willDeleteAt, const SignOut &signOut)
{
    return navigator.showDialog(
        {"AccountDeletedDialog", makeController<AccountDeletedController>(willDeleteAt, signOut)});
}
