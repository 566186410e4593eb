/*
 * Shows the features of one module and opens them through the feature gate. The features are read
 * from the session user at load and again on each UserChangedEvent. For the POS module it also
 * follows whether a shift is open, which decides whether the shift can be closed.
 */
#include "screens/home/module_home_controller.h"

#include "domain/events/bus_events.h"
#include "services/features/feature_gate.h"
#include "services/session/open_close_shift.h"
#include "services/session/pos_session_manager.h"
#include "services/user/user_events.h"

ModuleHomeController::ModuleHomeController(QString moduleId, std::shared_ptr<POSSessionManager> manager,
                                           FeatureGate &gate)
    : m_moduleId(std::move(moduleId)), m_manager(std::move(manager)), m_gate(gate)
{}

void ModuleHomeController::load()
{
    EventBus &events = m_manager->events();
    m_features.reset(module().features);
    events.on<UserChangedEvent>(this, [this](const UserChangedEvent &) { m_features.setRows(module().features); });

    // Other modules neither listen for shifts nor ask about them, so their canCloseShift stays
    // false.
    if (m_moduleId != ModuleIds::pos)
        return;
    events.on<POSShiftStateChangedEvent>(
        this, [this](const POSShiftStateChangedEvent &event) { m_canCloseShift = event.isOpen; });
    // The event tells only of changes, so the state at opening has to be asked for once.
    start(checkOpenShift());
}

void ModuleHomeController::openFeature(int row)
{
    if (m_features.hasRow(row))
        start(m_gate.open(m_features.at(row)));
}

void ModuleHomeController::closeShift()
{
    if (canCloseShift())
        start(openCloseShift(&m_manager->navigator(), this));
}

ModuleDescription ModuleHomeController::module() const
{
    return getModule(*m_manager->user(), m_moduleId);
}

Task<> ModuleHomeController::checkOpenShift()
{
    m_canCloseShift = co_await m_manager->hasOpenShift();
}
