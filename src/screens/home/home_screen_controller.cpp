/*
 * Builds the home page's modules from the session user's features, first from what is stored and
 * again after each answer about features. Opening the page, pulling to refresh and coming back
 * online all end in getFeatures(), which updates the user and then rebuilds the list. The state of
 * an account deletion is fetched beside it, but at most once an hour. Other pages learn of both
 * through UserChangedEvent.
 */
#include "screens/home/home_screen_controller.h"

#include "core/event_bus.h"
#include "core/localizations.h"
#include "core/prompts.h"
#include "core/routes.h"
#include "server/account/account_deletion_client.h"
#include "server/identity/identity_client.h"
#include "services/connection/api_wrapper.h"
#include "services/connection/app_offline_controller.h"
#include "services/features/feature_gate.h"
#include "services/user/user_events.h"
#include "services/user/user_session_data.h"

namespace {

// Kept in milliseconds, 3,600,000 of them, so that count() can be compared with msecsTo().
constexpr std::chrono::milliseconds deletionCheckInterval = 1h;

// The features of a module become a list of maps, so that one role of the module's row carries
// them all.
QVariantList featureRows(const ModuleDescription &module)
{
    QVariantList rows;
    for (const FeatureDescription &feature : module.features)
        rows << QVariantMap{{"id", feature.id}, {"title", valueOf(feature.title)}, {"picture", feature.icon}};
    return rows;
}

// A repeated id keeps its last entry, at that entry's place: ids 1, 2, 1 give 2, 1 with the data
// of the second 1.
std::vector<FeatureOut> lastOfEachId(const std::vector<FeatureOut> &features)
{
    std::vector<FeatureOut> kept;
    for (const FeatureOut &feature : features) {
        std::erase_if(kept, [&](const FeatureOut &earlier) { return earlier.id == feature.id; });
        kept.push_back(feature);
    }
    return kept;
}

} // namespace

HomeScreenController::HomeScreenController(Dependencies dependencies)
    : m_uses(std::move(dependencies)),
      m_modules(this, {{"title", [](const ModuleDescription &module) { return valueOf(module.title); }},
                       {"picture", &ModuleDescription::icon},
                       {"hasPage", [](const ModuleDescription &module) { return !module.route.isEmpty(); }},
                       {"features", featureRows}})
{}

QString HomeScreenController::fullName() const
{
    return m_uses.user->fullName();
}

void HomeScreenController::load()
{
    // Only a return from being offline fetches again. A signal that finds the connection already
    // online before starts nothing.
    connect(&m_uses.connectivity, &AppOfflineController::onlineChanged, this, [this](bool isOnline) {
        if (isOnline && !m_uses.connectivity.wasOnline())
            start(getFeatures());
    });
    // A till has to open with the network down, so the stored features do not wait for the server.
    setModulesAndFeatures();
    start(loadFirst());
}

void HomeScreenController::reload()
{
    // A second pull during a refresh is ignored, so two refreshes do not run side by side.
    if (!isRefreshing())
        start(refresh());
}

void HomeScreenController::openSideMenu()
{
    start(m_uses.navigator.pushNamed(Routes::sideMenu));
}

void HomeScreenController::openModule(int row)
{
    // A row out of range, or a module without a page of its own, does nothing.
    if (m_modules.hasRow(row) && !m_modules.at(row).route.isEmpty())
        start(m_uses.navigator.pushNamed(m_modules.at(row).route));
}

void HomeScreenController::openFeature(const QString &featureId)
{
    // The first module that has the feature decides, and an unknown id opens nothing.
    for (const ModuleDescription &module : m_modules.rows()) {
        const auto feature = std::ranges::find(module.features, featureId, &FeatureDescription::id);
        if (feature != module.features.end())
            return start(m_uses.gate.open(*feature));
    }
}

Task<> HomeScreenController::loadFirst()
{
    // The scope spans both requests, so the page counts as loading until the second one is done.
    const LoaderScope busy(m_isLoading);
    co_await getDeletionMasterData();
    co_await getFeatures();
}

Task<> HomeScreenController::refresh()
{
    const LoaderScope busy(m_isRefreshing);
    co_await getFeatures();
    co_await getDeletionMasterData();
}

Task<> HomeScreenController::getFeatures()
{
    if (isClosed())
        co_return;
    const auto reply =
        co_await m_uses.api.callApi(IdentityClient(m_uses.calls).getFeatures(m_uses.user->credentials()));
    // The page may have been closed while the reply was under way, so this is checked again after
    // the wait.
    if (isClosed())
        co_return;

    // The user is updated before the list is rebuilt, because setModulesAndFeatures() reads the
    // features from there. A failure without a message passes silently.
    if (reply)
        co_await m_uses.user->updateFeatures(lastOfEachId(reply->data.features));
    else if (!reply.error().message.isEmpty())
        m_uses.prompts.showSnackbar(valueOf(reply.error().code), reply.error().message);
    setModulesAndFeatures();
}

Task<> HomeScreenController::getDeletionMasterData()
{
    // After a fetch at 10:00, a refresh at 10:59 skips the request and one at 11:00 sends it.
    const QDateTime now = m_uses.clock.now();
    if (isClosed()
        || (m_lastDeletionDataFetch && m_lastDeletionDataFetch->msecsTo(now) < deletionCheckInterval.count()))
        co_return;
    // Noted before the call, so that a refresh during the wait does not ask again. A failed call
    // therefore counts towards the hour too.
    m_lastDeletionDataFetch = now;

    const AccountDeletionClient client(m_uses.calls, m_uses.user->credentials());
    const auto reply = co_await m_uses.api.call(client.getDeletionMasterData(), err(ApiCodes::offline, {}));
    if (!reply || isClosed())
        co_return;

    const DeletionMasterDataOut &deletion = reply->data;
    m_uses.user->updateEnableUserDeletionRequest(deletion.enableUserDeletionRequest);
    if (deletion.hasDeletionRequest)
        m_uses.user->updateWillDeleteAt(deletion.willDeleteAt);
    else
        m_uses.user->removeWillDeleteAt();
    // Fired once the user holds the new values, as listeners such as the side menu read them from
    // there.
    m_uses.events.fire(UserChangedEvent{});

    // The time is read anew, since the request may have taken a while.
    if (deletion.hasDeletionRequest && hasDeletionDateCome(deletion.willDeleteAt, m_uses.clock.now()))
        co_await showAccountDeletedDialog(m_uses.navigator, deletion.willDeleteAt, m_uses.signOut);
}

void HomeScreenController::setModulesAndFeatures()
{
    auto modules = getModules(*m_uses.user);
    // A module whose features are all missing from the user's rights would be an empty entry.
    std::erase_if(modules, [](const ModuleDescription &module) { return module.features.empty(); });
    m_modules.setRows(std::move(modules));
    m_uses.events.fire(UserChangedEvent{});
}
