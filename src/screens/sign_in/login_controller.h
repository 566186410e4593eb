// The sign-in form: its three fields, its error banner and the sign-in itself.
#pragma once

#include "components/policy/policy_links.h"
#include "server/identity/identity_client.h"

#include <deque>

class ApiWrapper;
class Application;
class AppStorage;
class DeviceInfo;
class LanguageChoice;
class Navigator;

// One input with its error mark. The two are independent: editing does not remove the mark, which
// stays until clearError() or the next validate().
class LoginField : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)

public:
    using Controller::Controller;

    QString text() const { return m_text; }
    bool hasError() const { return m_hasError; }

    // The controller calls this too, to fill in the last site and to tidy the address.
    Q_INVOKABLE void edit(const QString &text) { m_text = text; }
    Q_INVOKABLE void clearError() { m_hasError = false; }

    // Marks the field when it is blank.
    bool validate();

private:
    Observed<QString> m_text{this};
    // Starts false, so an untouched form shows no marks although its fields are blank.
    Observed<bool> m_hasError{this};
};

// Each field is a controller with its own changed signal, so typing in one does not notify the
// bindings of the others.
class LoginController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(LoginField *site READ site CONSTANT)
    Q_PROPERTY(LoginField *userId READ userId CONSTANT)
    Q_PROPERTY(LoginField *password READ password CONSTANT)
    Q_PROPERTY(PolicyLinks *policyLinks READ policyLinks CONSTANT)
    Q_PROPERTY(bool showPassword READ showPassword NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    // Empty while the banner is hidden.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(QString versionLabel READ versionLabel NOTIFY changed)

public:
    // The services held by reference must outlive the controller; the identity client and the
    // policy site are its own copies.
    struct Dependencies
    {
        Application &application;
        AppStorage &storage;
        LanguageChoice &language;
        IdentityClient identityClient;
        ApiWrapper &api;
        Navigator &navigator;
        Prompts &prompts;
        UrlLauncher &urlLauncher;
        DeviceInfo &device;
        Clock &clock;
        // Empty for the typed site.
        QString policySite;
    };

    explicit LoginController(Dependencies dependencies);

    void load() override;

    LoginField *site() { return &m_site; }
    LoginField *userId() { return &m_userId; }
    LoginField *password() { return &m_password; }
    PolicyLinks *policyLinks() { return &m_policyLinks; }
    bool showPassword() const { return m_showPassword; }
    bool isLoading() const { return m_isLoading; }
    QString errorMessage() const { return m_errorMessage; }
    QString versionLabel() const;

    // Changes only the flag; the password's text is untouched.
    Q_INVOKABLE void togglePassword() { m_showPassword = !m_showPassword; }
    Q_INVOKABLE void selectLanguage(const QString &code);
    // Tidies the address when its field is left.
    Q_INVOKABLE void onSiteSubmitted();
    Q_INVOKABLE void dismissErrorMessage() { m_errorMessage = QString(); }
    // Returns before the sign-in is done. Its outcome shows in isLoading, in errorMessage or in
    // the move to the home page.
    Q_INVOKABLE void login();

private:
    Task<> signIn();
    // Throws when the time limit runs out, so it is to be awaited through the ApiWrapper. The site
    // is taken by value to stay alive in the coroutine.
    Task<LoginResult> askServer(QUrl site);
    void showErrorMessage(const QString &message);

    // Must stay declared ahead of m_policyLinks, whose initializer reads it: members are
    // initialized in the order of declaration.
    Dependencies m_uses;
    LoginField m_site{this};
    LoginField m_userId{this};
    LoginField m_password{this};
    PolicyLinks m_policyLinks;
    Observed<bool> m_showPassword{this};
    // While it is true, login() ignores further presses.
    Observed<bool> m_isLoading{this};
    Observed<QString> m_errorMessage{this};
    // Each message brings its own, so a later one is hidden with the earlier one.
    std::deque<std::unique_ptr<Clock::Alarm>> m_hidings;
};
