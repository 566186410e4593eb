// A module's own page: its features, and for the POS module the way to close the open shift.
#pragma once

#include "components/drawer/feature_list.h"
#include "core/controller.h"

// Ties a page to a module by its id alone and derives title and features from the session user
// whenever they are needed. The event bus, the navigator and the user are all reached through the
// session manager.
class FeatureGate;
class POSSessionManager;

class ModuleHomeController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(RecordList *features READ features CONSTANT)
    Q_PROPERTY(bool canCloseShift READ canCloseShift NOTIFY changed)

public:
    ModuleHomeController(QString moduleId, std::shared_ptr<POSSessionManager> manager, FeatureGate &gate);

    // Not stored, but looked up on each read.
    QString title() const { return valueOf(module().title); }
    RecordList *features() { return &m_features; }
    bool canCloseShift() const { return m_canCloseShift; }

    void load() override;
    Q_INVOKABLE void openFeature(int row);
    Q_INVOKABLE void closeShift();

private:
    ModuleDescription module() const;
    Task<> checkOpenShift();

    QString m_moduleId;
    // Shared, so the manager lives at least as long as this page.
    std::shared_ptr<POSSessionManager> m_manager;
    // Only referred to, so the gate must outlive this page.
    FeatureGate &m_gate;
    FeatureList m_features{this};
    // False until checkOpenShift() answers or an event reports an open shift.
    Observed<bool> m_canCloseShift{this};
};
