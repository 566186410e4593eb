/*
 * Fills the drawer menu of a screen and carries out the entry the user picks. Each action passes
 * through choose(), which refuses an entry that is not offered and otherwise closes the drawer
 * before the action runs. The drawer shares ownership of the screen and the session, so both are
 * still there when an action needs them. Opening a feature also requires the screen below to be
 * left.
 */
#include "components/drawer/pos_drawer_controller.h"

#include "core/localizations.h"
#include "core/routes.h"
#include "core/text.h"
#include "services/features/feature_gate.h"
#include "services/session/open_close_shift.h"
#include "services/session/pos_session.h"

void showPosDrawer(Controller &screen, std::shared_ptr<POSSession> session, FeatureGate &gate, PosDrawerOptions options)
{
    const auto drawer =
        makeController<PosDrawerController>(owningController(&screen), session, gate, std::move(options));
    // The task is started on the screen, not on the drawer, whose own closing is part of each
    // action.
    screen.start(session->navigator().showDialog({"PosDrawer", drawer}));
}

PosDrawerController::PosDrawerController(std::shared_ptr<Controller> screen, std::shared_ptr<POSSession> session,
                                         FeatureGate &gate, PosDrawerOptions options)
    : m_screen(std::move(screen)), m_session(std::move(session)), m_gate(gate), m_options(std::move(options))
{
    // This is a copy, so removing an entry leaves the user's module as it was.
    auto features = getModule(*m_session->user(), ModuleIds::pos).features;
    // The feature already on screen is not offered again; its id is compared without regard to
    // case.
    std::erase_if(features, [this](const FeatureDescription &feature) {
        return equalsIgnoreCase(feature.id, m_options.currentFeature);
    });
    m_features.reset(std::move(features));
    connect(m_session.get(), &POSSession::transactionChanged, this, &Controller::changed);
}

QStringList PosDrawerController::headerLines() const
{
    // A name that happens to be a key of the string tables reads as its text.
    return {valueOf(m_session->user()->fullName()), valueOf(m_session->sessionProfileId()),
            valueOf(m_session->openShift().id)};
}

bool PosDrawerController::canToggleOnline() const
{
    // The entry needs a screen that supplied the function, and a profile that does not force
    // online mode.
    return m_options.toggleOnline && !m_session->profileData().forceOnlineMode;
}

bool PosDrawerController::isOnline() const
{
    return m_session->currentTransaction()->isOnline;
}

QString PosDrawerController::toggleOnlineTitle() const
{
    // Names the state to switch to: while online, the title says offline.
    return valueOfFormat("toggle_online_drawer_format", {isOnline() ? valueOf("offline") : valueOf("online")});
}

void PosDrawerController::goHome()
{
    m_session->navigator().popToFirst();
}

void PosDrawerController::openFeature(int row)
{
    // The row is tested before it is read, so an index outside the list ends here and the drawer
    // stays open.
    if (choose(m_features.hasRow(row)))
        start(m_gate.open(m_features.at(row), [this] { return leaveScreen(); }));
}

void PosDrawerController::reloadMasterData(bool forceFullReload)
{
    if (choose(canReload()))
        m_options.reloadMasterData(forceFullReload);
}

void PosDrawerController::viewDatabase()
{
    if (choose(canViewDatabase()))
        start(m_session->navigator().pushNamed(Routes::databaseViewer, m_session));
}

void PosDrawerController::toggleOnline()
{
    // canToggleOnline() has also made sure that the function is set; calling an empty
    // std::function would throw.
    if (choose(canToggleOnline()))
        m_options.toggleOnline();
}

void PosDrawerController::closeShift()
{
    if (choose(canCloseShift()))
        start(openCloseShift(&m_session->navigator(), m_screen.get()));
}

void PosDrawerController::addLossOfSales()
{
    if (choose(canAddLossOfSales()))
        m_options.addLossOfSales();
}

bool PosDrawerController::choose(bool isOffered)
{
    // The second test stops a repeated click from running an action twice once the drawer has
    // closed.
    if (!isOffered || isClosed())
        return false;
    close();
    return true;
}

// Features share the session's one transaction, so none may open above a screen that will not be left.
bool PosDrawerController::leaveScreen()
{
    m_screen->goBack();
    // Going back is a request the screen may not follow, so the answer comes from its state
    // afterwards. False means it is still open.
    return m_screen->isClosed();
}
