/*
 * Checks what a signed-in user leaves behind in storage and what comes back after a restart. The
 * fixture logs in through one Application and reads the result back through a second one on the
 * same storage, so whatever the second sees must have been stored. Secrets and plain preferences
 * are kept apart, and the tests reach into both to see where a value ended up. The last tests
 * cover the choice of language.
 */
#include "core/json.h"
#include "core/localizations.h"
#include "server/identity/identity_client.h"
#include "services/user/app_storage.h"
#include "services/user/application.h"
#include "services/user/language_choice.h"
#include "support/base/captured_log.h"
#include "support/base/testing.h"
#include "support/platform/fake_platform.h"

#include <QDir>

namespace {

// Storage is built from the preferences and the secrets, and the application from the storage, so
// these fields must keep their order.
struct UserSessionTest : testing::Test
{
    FakePlatform machine;
    Preferences preferences{machine.directories.applicationSupport};
    AppStorage storage{preferences, machine.secrets};
    Application application{storage};
    const std::vector<FeatureOut> features{{"DodoRAV_Sales", "Sales"},
                                           {"Reprint", "Reprint", TotpOut{"k3y", 30, true}}};

    std::shared_ptr<UserSessionData> logIn(const QString &userId = "sara")
    {
        resultOf(
            application.logIn(QUrl("https://shop.example:8443"), {"token " + userId, userId, "", "s@example.com"}));
        return application.session();
    }

    std::shared_ptr<UserSessionData> sessionAfterRestart()
    {
        Application restarted(storage);
        resultOf(restarted.loadLastSession());
        return restarted.session();
    }
};

} // namespace

TEST_F(UserSessionTest, ACompleteSessionSurvivesARestart)
{
    resultOf(logIn()->updateFeatures(features));

    const auto user = sessionAfterRestart();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->site(), QUrl("https://shop.example:8443"));
    EXPECT_EQ(user->credentials().token, "token sara");
    EXPECT_EQ(user->features(), features);
    EXPECT_TRUE(user->hasFeature("DodoRAV_Sales"));
    EXPECT_FALSE(user->hasFeature("dodorav_sales"));
    // Each feature is stored as a string of JSON inside a JSON array.
    EXPECT_EQ(parseJson(machine.secrets.values["Features"].toUtf8())->at(0),
              R"({"id":"DodoRAV_Sales","title":"Sales","totp":null})");

    // One missing value is enough for no session to be restored.
    storage.email.remove();
    EXPECT_FALSE(sessionAfterRestart());
}

TEST_F(UserSessionTest, NothingOfAnEarlierUserReachesTheNext)
{
    const auto earlier = logIn();
    resultOf(earlier->updateFeatures(features));
    earlier->updateWillDeleteAt("2030-01-01 00:00:00");
    earlier->updateEnableUserDeletionRequest(true);

    logIn("omar");
    // The old session object is still held here; its update must not write over the storage that
    // now belongs to the new user.
    resultOf(earlier->updateFeatures(features));

    for (const auto &user : {application.session(), sessionAfterRestart()}) {
        EXPECT_TRUE(user->features().empty());
        EXPECT_FALSE(user->willDeleteAt());
        EXPECT_FALSE(user->enableUserDeletionRequest());
    }
}

TEST_F(UserSessionTest, SigningOutRemovesTheSecretsAndKeepsTheUserId)
{
    resultOf(logIn()->updateFeatures(features));
    resultOf(application.logOut());

    EXPECT_FALSE(application.session());
    EXPECT_TRUE(machine.secrets.values.isEmpty());
    EXPECT_FALSE(storage.site.get());
    EXPECT_EQ(storage.userId.get(), "sara");
}

TEST_F(UserSessionTest, MalformedFeaturesReadAsNoneAndAreNotQuoted)
{
    // An object instead of an array, text that is not JSON, an array whose string is not JSON, an
    // array of objects, and a feature without its other fields. The log must not repeat them,
    // since the stored text can hold a secret.
    for (const char *stored : {"{}", "k3y", R"(["k3y"])", R"([{"key":"k3y"}])", R"(["{\"id\":\"k3y\"}"])"}) {
        const CapturedLog log;
        machine.secrets.values["Features"] = stored;
        EXPECT_TRUE(resultOf(storage.features()).empty()) << stored;
        EXPECT_THAT(log.text(), ContainsText("SEVERE AppStorage Error decoding string list: "));
        EXPECT_THAT(log.text(), testing::Not(ContainsText("k3y")));
    }
}

TEST_F(UserSessionTest, ATokenInThePreferencesMovesToTheSecretStore)
{
    // An empty token counts as none and is not moved.
    preferences.set("UserToken", "");
    resultOf(storage.migrateToken());
    EXPECT_TRUE(machine.secrets.values.isEmpty());

    preferences.set("UserToken", "token old");
    resultOf(storage.migrateToken());
    EXPECT_EQ(resultOf(storage.token()), "token old");
    EXPECT_FALSE(preferences.get("UserToken"));
}

TEST_F(UserSessionTest, TheLanguageIsTheStoredOneThenTheDevicesThenEnglish)
{
    // The columns are stored, device and chosen. The stored fr gives way to the device's ar, and
    // with nothing stored and de on the device the choice is en. The result is stored in turn, so
    // fr is overwritten.
    const std::array<QString, 3> cases[] = {{"ar", "en", "ar"}, {"fr", "ar", "ar"}, {"", "de", "en"}};
    for (const auto &[stored, device, chosen] : cases) {
        storage.selectedLanguageCode.set(stored);
        resultOf(LanguageChoice(storage).initialize(device));
        EXPECT_EQ(AppLocalizations::instance().language().code, chosen);
        EXPECT_EQ(storage.selectedLanguageCode.get(), chosen);
    }
}

TEST_F(UserSessionTest, ALanguageThatCannotBeStoredIsNotShownEither)
{
    LanguageChoice choice(storage);
    resultOf(choice.updateLanguageAndReloadApp("en"));
    // A directory under the name of the file makes the next write fail, after en has been set as a
    // known starting point.
    QDir(machine.directories.applicationSupport).remove("preferences.ini");
    QDir(machine.directories.applicationSupport).mkdir("preferences.ini");

    EXPECT_THROW(resultOf(choice.updateLanguageAndReloadApp("ar")), std::runtime_error);
    EXPECT_EQ(AppLocalizations::instance().language().code, "en");
}
