// Shows the printer service whoever is signed in at the moment.
#pragma once

#include "printing/printing_user.h"

class Application;

class SessionPrintingUser : public PrintingUser
{
public:
    explicit SessionPrintingUser(const Application &application) : m_application(application) {}

    QString fullName() const override;
    QUrl site() const override;
    std::optional<QString> browserExecPath() const override;
    void updateBrowserExecPath(const QString &path) override;

private:
    const Application &m_application;
};
