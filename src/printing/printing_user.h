// What printing needs to know of the signed-in user's session.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

class PrintingUser
{
public:
    virtual ~PrintingUser() = default;

    virtual QString fullName() const = 0;
    // The shop server, whose pages a receipt may load.
    virtual QUrl site() const = 0;
    virtual std::optional<QString> browserExecPath() const = 0;
    virtual void updateBrowserExecPath(const QString &path) = 0;
};
