// The side menu of the POS screens: who works where, the other features, and the screen's extra actions.
#pragma once

#include "components/drawer/feature_list.h"
#include "core/controller.h"

class FeatureGate;
class POSSession;

// Each action adds its entry, and runs after the drawer has closed.
struct PosDrawerOptions
{
    // The screen's own feature, which the drawer leaves out.
    QString currentFeature;
    std::function<void(bool forceFullReload)> reloadMasterData;
    std::function<void()> toggleOnline;
    std::function<void()> addLossOfSales;
    bool viewDatabase = false;
    bool closeShift = false;
};

// `screen` is the controller of the page beneath, which is left for another feature and when the shift closes.
void showPosDrawer(Controller &screen, std::shared_ptr<POSSession> session, FeatureGate &gate,
                   PosDrawerOptions options);

class PosDrawerController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList headerLines READ headerLines NOTIFY changed)
    Q_PROPERTY(RecordList *features READ features CONSTANT)
    Q_PROPERTY(bool canReload READ canReload CONSTANT)
    Q_PROPERTY(bool canViewDatabase READ canViewDatabase CONSTANT)
    Q_PROPERTY(bool canToggleOnline READ canToggleOnline NOTIFY changed)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY changed)
    Q_PROPERTY(QString toggleOnlineTitle READ toggleOnlineTitle NOTIFY changed)
    Q_PROPERTY(bool canCloseShift READ canCloseShift CONSTANT)
    Q_PROPERTY(bool canAddLossOfSales READ canAddLossOfSales CONSTANT)

public:
    PosDrawerController(std::shared_ptr<Controller> screen, std::shared_ptr<POSSession> session, FeatureGate &gate,
                        PosDrawerOptions options);

    QStringList headerLines() const;
    RecordList *features() { return &m_features; }
    bool canReload() const { return bool(m_options.reloadMasterData); }
    bool canViewDatabase() const { return m_options.viewDatabase; }
    bool canToggleOnline() const;
    bool isOnline() const;
    QString toggleOnlineTitle() const;
    bool canCloseShift() const { return m_options.closeShift; }
    bool canAddLossOfSales() const { return bool(m_options.addLossOfSales); }

    Q_INVOKABLE void goHome();
    Q_INVOKABLE void openFeature(int row);
    Q_INVOKABLE void reloadMasterData(bool forceFullReload);
    Q_INVOKABLE void viewDatabase();
    Q_INVOKABLE void toggleOnline();
    Q_INVOKABLE void closeShift();
    Q_INVOKABLE void addLossOfSales();

private:
    // Closes the drawer for an entry that is on offer. False when the entry is not to act.
    bool choose(bool isOffered);
    bool leaveScreen();

    std::shared_ptr<Controller> m_screen;
    std::shared_ptr<POSSession> m_session;
    FeatureGate &m_gate;
    PosDrawerOptions m_options;
    FeatureList m_features{this};
};
