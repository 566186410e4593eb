// Behind each dialog in which the user requests the deletion of the account, gives a reason, or cancels the request.
#pragma once

#include "components/account_deletion/account_deleted_controller.h"
#include "server/account/account_deletion_client.h"

class ApiWrapper;
class EventBus;
class Prompts;
class UserSessionData;

class DeleteAccountController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString question READ question NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QStringList reasons READ reasons CONSTANT)
    Q_PROPERTY(int selectedReason READ selectedReason NOTIFY changed)

public:
    struct Dependencies
    {
        std::shared_ptr<UserSessionData> user;
        AccountDeletionClient client;
        ApiWrapper &api;
        Navigator &navigator;
        Prompts &prompts;
        EventBus &events;
        Clock &clock;
        SignOut signOut;
    };

    explicit DeleteAccountController(Dependencies dependencies, QStringList reasons = {})
        : m_dependencies(std::move(dependencies)), m_reasons(std::move(reasons))
    {}

    QString question() const;
    bool isLoading() const { return m_isLoading; }
    QString error() const { return m_error; }
    QStringList reasons() const { return m_reasons; }
    // -1 for none.
    int selectedReason() const { return m_selectedReason; }

    // Goes on to the reasons, or straight to the request when the server offers none.
    Q_INVOKABLE void proceed() { run(&DeleteAccountController::getMasterData); }
    Q_INVOKABLE void selectReason(int index) { m_selectedReason = index; }
    Q_INVOKABLE void submit() { run(&DeleteAccountController::requestUserDeletion); }
    Q_INVOKABLE void confirmCancellation() { run(&DeleteAccountController::cancelUserDeletion); }

private:
    void run(Task<> (DeleteAccountController::*step)());
    Task<> getMasterData();
    Task<> requestUserDeletion();
    Task<> cancelUserDeletion();
    void showFailure(const ApiFailure &failure);
    Task<bool> showMessageDialog(const QString &text);

    Dependencies m_dependencies;
    QStringList m_reasons;
    Observed<int> m_selectedReason{this, -1};
    Observed<bool> m_isLoading{this};
    Observed<QString> m_error{this};
};

class DeletionMessage : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    explicit DeletionMessage(QString text) : m_text(std::move(text)) {}

    QString text() const { return m_text; }

private:
    QString m_text;
};
