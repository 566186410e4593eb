/*
 * Presents the session user's account and opens the pages that belong to it. Nothing about the
 * user is copied: each getter reads the shared session data, and the changed signal makes the page
 * read again. That signal comes with every UserChangedEvent and after each page opened from here.
 */
#include "screens/home/side_menu_controller.h"

#include "core/dates.h"
#include "core/event_bus.h"
#include "core/localizations.h"
#include "core/routes.h"
#include "services/rights/rights_checker.h"
#include "services/user/user_events.h"
#include "services/user/user_session_data.h"

#include <algorithm>

SideMenuController::SideMenuController(std::shared_ptr<UserSessionData> user, Navigator &navigator, EventBus &events,
                                       SignOut signOut)
    : m_user(std::move(user)), m_navigator(navigator), m_signOut(std::move(signOut))
{
    events.on<UserChangedEvent>(this, [this](const UserChangedEvent &) { emit changed(); });
}

QString SideMenuController::fullName() const
{
    return m_user->fullName();
}

QString SideMenuController::site() const
{
    return m_user->site().toDisplayString();
}

QString SideMenuController::email() const
{
    return m_user->email();
}

bool SideMenuController::hasCodeGenerator() const
{
    // One feature that can generate codes is enough, and a user without features has no generator.
    return std::ranges::any_of(m_user->features(), canGenerateCodes);
}

bool SideMenuController::hasDeletionItem() const
{
    // A deletion already requested keeps the item even where new requests are not enabled, so that
    // it can still be cancelled.
    return isDeletionRequested() || m_user->enableUserDeletionRequest();
}

bool SideMenuController::isDeletionRequested() const
{
    return m_user->willDeleteAt().has_value();
}

QString SideMenuController::deletionHint() const
{
    if (!isDeletionRequested())
        return {};
    const QString &text = *m_user->willDeleteAt();
    const auto moment = DateTimeHelper::parseServerUtc(text);
    // The server's time is in UTC and is shown in local time. A text that cannot be parsed is
    // shown as it came.
    return valueOfFormat(
        "account_deletion_on_hint",
        {moment ? DateTimeHelper::formatDate(moment->toLocalTime(), "EEE, d MMM yyyy '@' h:mm a") : text});
}

void SideMenuController::openCodeGenerator()
{
    start(open(Routes::totp));
}

void SideMenuController::openInfo()
{
    start(open(Routes::info));
}

void SideMenuController::openContactUs()
{
    start(open(Routes::contactUs));
}

void SideMenuController::openLanguage()
{
    start(open(Routes::settings));
}

void SideMenuController::openDeletion()
{
    // One menu item serves both ways, and the state at the moment of the tap picks the page.
    start(open(isDeletionRequested() ? Routes::cancelDeleteAccount : Routes::deleteAccount));
}

Task<> SideMenuController::open(QString route)
{
    co_await m_navigator.pushNamed(route);
    // The page just visited may have changed the user's data, such as a deletion requested or
    // cancelled there.
    emit changed();
}
