// Tells the user that the day of the account's deletion has come, and signs them out.
#pragma once

#include "core/navigator.h"

#include <QtQml/qqml.h>

using SignOut = std::function<Task<>()>;

class AccountDeletedController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    AccountDeletedController(QString willDeleteAt, SignOut signOut)
        : m_willDeleteAt(std::move(willDeleteAt)), m_signOut(std::move(signOut))
    {}

    QString message() const;

    void goBack() override {}
    Q_INVOKABLE void signOut() { start(m_signOut()); }

private:
    QString m_willDeleteAt;
    SignOut m_signOut;
};

// Whether the UTC day of the server's deletion moment has begun. False for a text that is no such moment.
bool hasDeletionDateCome(const QString &willDeleteAt, const QDateTime &now);

// Ends when the user has been signed out.
Task<bool> showAccountDeletedDialog(Navigator &navigator, const QString &willDeleteAt, const SignOut &signOut);
