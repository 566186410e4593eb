// The settings page: who is signed in, and what can be done with the account.
#pragma once

#include "components/account_deletion/account_deleted_controller.h"

// Offers the account's details and a set of actions, each of which starts a task. The open actions
// share one private coroutine, while signing out runs the function handed in at construction. The
// event bus is needed only in the constructor and is not kept.
class EventBus;
class UserSessionData;

class SideMenuController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString fullName READ fullName CONSTANT)
    Q_PROPERTY(QString site READ site CONSTANT)
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(bool hasCodeGenerator READ hasCodeGenerator NOTIFY changed)
    Q_PROPERTY(bool hasDeletionItem READ hasDeletionItem NOTIFY changed)
    Q_PROPERTY(bool isDeletionRequested READ isDeletionRequested NOTIFY changed)
    Q_PROPERTY(QString deletionHint READ deletionHint NOTIFY changed)

public:
    SideMenuController(std::shared_ptr<UserSessionData> user, Navigator &navigator, EventBus &events, SignOut signOut);

    QString fullName() const;
    QString site() const;
    QString email() const;
    bool hasCodeGenerator() const;
    bool hasDeletionItem() const;
    bool isDeletionRequested() const;
    // Empty unless deletion is requested.
    QString deletionHint() const;

    Q_INVOKABLE void openCodeGenerator();
    Q_INVOKABLE void openInfo();
    Q_INVOKABLE void openContactUs();
    Q_INVOKABLE void openLanguage();
    Q_INVOKABLE void openDeletion();
    // The steps of signing out belong to whoever supplied the function.
    Q_INVOKABLE void signOut() { start(m_signOut()); }

private:
    // The route is taken by value, so that it lives in the coroutine for as long as the navigation
    // takes.
    Task<> open(QString route);

    std::shared_ptr<UserSessionData> m_user;
    // Only referred to, so the navigator must outlive this page.
    Navigator &m_navigator;
    SignOut m_signOut;
};
