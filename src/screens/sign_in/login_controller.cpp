/*
 * Runs the sign-in form from the typed fields to the home page. signIn() checks the fields, reads
 * the site through parseSiteAddress(), and asks the server under a time limit; a failure ends in
 * the error banner, a success in the stored site, the application's log-in and the change of page.
 */
#include "screens/sign_in/login_controller.h"

#include "core/localizations.h"
#include "core/navigator.h"
#include "core/routes.h"
#include "core/time_limit.h"
#include "core/version.h"
#include "platform/desktop_services.h"
#include "screens/sign_in/site_address.h"
#include "server/api_errors.h"
#include "services/connection/api_wrapper.h"
#include "services/user/app_storage.h"
#include "services/user/application.h"
#include "services/user/language_choice.h"

namespace {

constexpr auto signInLimit = 10s;
constexpr auto bannerDuration = 5s;
// The sign-in starts when the round button has turned into its spinner.
constexpr auto buttonAnimation = 500ms;

} // namespace

// Text of spaces alone counts as blank, but the text itself is left untrimmed.
bool LoginField::validate()
{
    m_hasError = m_text->trimmed().isEmpty();
    return !m_hasError;
}

LoginController::LoginController(Dependencies dependencies)
    : m_uses(std::move(dependencies)), m_policyLinks(this, m_uses.urlLauncher, m_uses.prompts, [this] {
          return m_uses.policySite.isEmpty() ? m_site.text().trimmed() : m_uses.policySite;
      })
{}

void LoginController::load()
{
    // Text that is already there is kept over the stored site.
    if (m_site.text().isEmpty())
        m_site.edit(m_uses.storage.lastSite.get().value_or(""));
}

QString LoginController::versionLabel() const
{
    return valueOf("build_version") + ": " + ServiceConfiguration::clientSemanticVersion() + " TEST";
}

void LoginController::selectLanguage(const QString &code)
{
    start(m_uses.language.updateLanguageAndReloadApp(code));
}

void LoginController::onSiteSubmitted()
{
    if (const auto site = parseSiteAddress(m_site.text()))
        m_site.edit(site->toString());
    else if (!m_site.text().trimmed().isEmpty())
        showErrorMessage(valueOf("invalid_site"));
}

void LoginController::login()
{
    if (!m_isLoading)
        start(signIn());
}

Task<> LoginController::signIn()
{
    const LoaderScope busy(m_isLoading);
    co_await m_uses.clock.delay(buttonAnimation);

    // The array makes all three checks run, so each blank field gets marked; joining them with ||
    // would stop at the first.
    if (std::ranges::count(std::array{m_site.validate(), m_userId.validate(), m_password.validate()}, false) > 0)
        co_return showErrorMessage(valueOf("missing_fields"));
    const auto site = parseSiteAddress(m_site.text());
    if (!site)
        co_return showErrorMessage(valueOf("invalid_site"));

    dismissErrorMessage();
    const LoginResult result = co_await m_uses.api.call(askServer(*site), InvalidLoginResult{});
    if (isClosed())
        co_return;
    // A refusal without a message falls through to the general server error below.
    if (const auto *refusal = std::get_if<FailedLoginResult>(&result); refusal && !refusal->message.isEmpty())
        co_return showErrorMessage(refusal->message);
    const auto *user = std::get_if<SuccessfulLoginResult>(&result);
    if (!user)
        co_return showErrorMessage(valueOf("server_error"));

    // Remembered only after a success, so a mistyped site is not offered next time.
    m_uses.storage.lastSite.set(site->toString());
    co_await m_uses.application.logIn(*site, *user);
    m_uses.navigator.resetTo(Routes::home);
}

Task<LoginResult> LoginController::askServer(QUrl site)
{
    auto answer =
        m_uses.identityClient.logIn(m_userId.text().trimmed(), m_password.text(), site, m_uses.device.deviceId());
    // No result means that the limit ran out; the exception hands this to the api.call() around
    // it.
    const auto result = co_await withTimeLimit(&m_uses.clock, signInLimit, std::move(answer));
    if (!result)
        throw TimeoutException(signInLimit, 1);
    co_return *result;
}

void LoginController::showErrorMessage(const QString &message)
{
    m_errorMessage = message;
    // Equal delays make the alarms fire in the order of the queue, so the front one is the one
    // that fired. With messages at 0 s and 3 s, the second is hidden at 5 s, after 2 s.
    m_hidings.push_back(m_uses.clock.schedule(bannerDuration, [this] {
        dismissErrorMessage();
        m_hidings.pop_front();
    }));
}
