// The first screen after signing in: the user's modules, kept in step with the rights that the server grants.
#pragma once

#include "components/account_deletion/account_deleted_controller.h"
#include "kit/lists/record_list_model.h"
#include "services/features/feature_catalogue.h"

class ApiCalls;
class ApiWrapper;
class AppOfflineController;
class EventBus;
class FeatureGate;
class Prompts;

class HomeScreenController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString fullName READ fullName CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY changed)
    Q_PROPERTY(RecordList *modules READ modules CONSTANT)

public:
    struct Dependencies
    {
        std::shared_ptr<UserSessionData> user;
        FeatureGate &gate;
        ApiCalls &calls;
        ApiWrapper &api;
        AppOfflineController &connectivity;
        EventBus &events;
        Navigator &navigator;
        Prompts &prompts;
        Clock &clock;
        SignOut signOut;
    };

    explicit HomeScreenController(Dependencies dependencies);

    QString fullName() const;
    // The server has not answered yet. Meanwhile the modules are those of the stored features.
    bool isLoading() const { return m_isLoading; }
    bool isRefreshing() const { return m_isRefreshing; }
    // Only those with a feature.
    RecordList *modules() { return &m_modules; }

    void load() override;
    Q_INVOKABLE void reload();
    Q_INVOKABLE void openSideMenu();
    Q_INVOKABLE void openModule(int row);
    Q_INVOKABLE void openFeature(const QString &featureId);

private:
    Task<> loadFirst();
    Task<> refresh();
    Task<> getFeatures();
    Task<> getDeletionMasterData();
    void setModulesAndFeatures();

    Dependencies m_uses;
    RecordListModel<ModuleDescription> m_modules;
    Observed<bool> m_isLoading{this, true};
    Observed<bool> m_isRefreshing{this};
    std::optional<QDateTime> m_lastDeletionDataFetch;
};
