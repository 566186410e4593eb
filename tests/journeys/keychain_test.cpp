#include "app/composition.h"
#include "platform/desktop/keychain_secret_store.h"
#include "support/app/journey.h"

namespace {

// The client with the desktop's real secret store.
struct Keychain : Journey
{
    std::optional<KeychainSecretStore> store;

    // A new one at each start, so that only the keychain can remember anything.
    SecretStore &secretStore() override { return store.emplace("DodoRAV test"); }
};

} // namespace

// Runs twice: like every journey without a session bus, and once more beside an unlocked gnome-keyring.
TEST_F(Keychain, KeepsTheSessionOverARestartExactlyWhenItAnswers)
{
    const bool hasKeyring = qEnvironmentVariableIsSet("DODORAV_TEST_KEYRING");
    launch();
    signIn();
    EXPECT_EQ(app().user()->credentials().token, server.token());

    restart();
    EXPECT_EQ(app().application.session() != nullptr, hasKeyring);
    resultOf(app().logout());
    restart();
    EXPECT_FALSE(resultOf(store->read("UserToken")));

    quit();
    EXPECT_EQ(logFileText().contains("secrets are kept in memory only"), !hasKeyring);
}
