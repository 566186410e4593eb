/*
 * Checks the gate in front of a point-of-sale feature: it opens a shift if there is none,
 * downloads missing settings, and then hands the feature a session. Gate replaces the pages with a
 * coroutine that writes to the till's database and keeps the sessions it is given, so a test reads
 * the path taken from the list of routes. The Session tests start from an open session and check
 * whose token it uses and which transaction it reports.
 */
#include "core/localizations.h"
#include "core/routes.h"
#include "sandbox/sample/pharmacy.h"
#include "support/base/captured_log.h"
#include "support/domain/samples.h"
#include "support/session/test_session.h"

using namespace testing;

namespace {

constexpr auto feature = "/feature";

// The pages behind the gate do their work in the database, and close at once unless they are kept open.
struct Gate : Test, TestTill
{
    Gate()
    {
        signIn();
        navigator.namedPages = [this](QString route, std::any arguments) { return page(route, arguments); };
    }

    // Both arguments are taken by value because the coroutine suspends and must still own them
    // when it goes on.
    Task<bool> page(QString route, std::any arguments)
    {
        if (route == Routes::openShift) {
            if (!co_await opensShift)
                co_return false;
            co_await storeShift();
        } else if (route == Routes::masterData) {
            EXPECT_EQ(std::any_cast<MasterDataArguments>(arguments).posProfileId, shift.profile.id);
            co_await download();
        } else {
            entered.push_back(std::any_cast<std::shared_ptr<POSSession>>(arguments));
        }
        co_return true;
    }

    Task<> storeShift()
    {
        return manager()->dbController().getPOSShiftRepository().createShift(manager()->userId(), shift);
    }

    Task<> storeSettings()
    {
        auto settings = sampleProfileData();
        // The id must be that of the shift's profile, or the gate would still find its settings
        // missing.
        settings.posProfileId = shift.profile.id;
        return manager()->dbController().getPOSProfileRepository().savePOSProfileSetting(settings);
    }

    // The routes that one entry went through.
    QStringList enter()
    {
        navigator.routes.clear();
        resultOf(manager()->navigateWithPosShift(feature));
        return navigator.routes;
    }

    POSOpenShift shift = sampleShift();
    // Keeps the shift page open until a test resolves it; resolved early, it lets later shift
    // pages close at once.
    Deferred<bool> opensShift;
    std::function<Task<>()> download = [this] { return storeSettings(); };
    std::vector<std::shared_ptr<POSSession>> entered;
};

} // namespace

TEST_F(Gate, ANewShiftDownloadsAfreshAndItsSessionLastsUntilItIsClosed)
{
    // Settings are stored already, yet a new shift goes through the download all the same.
    resultOf(storeSettings());
    opensShift.resolve(true);

    EXPECT_THAT(enter(), ElementsAre(Routes::openShift, Routes::masterData, feature));
    EXPECT_THAT(enter(), ElementsAre(feature));
    EXPECT_EQ(entered.at(0), entered.at(1));
    EXPECT_TRUE(entered[0]->currentTransaction()->isOnline);

    // The shift is closed in the database and the session dropped in memory; with either left
    // open, the next entry would go straight to the feature.
    resultOf(manager()->dbController().getPOSShiftRepository().setShiftAsClosed(shift.id));
    manager()->closeSession();
    shift.id = "NEXT";
    EXPECT_THAT(enter(), ElementsAre(Routes::openShift, Routes::masterData, feature));
    EXPECT_EQ(entered.at(2)->openShift().id, "NEXT");
}

TEST_F(Gate, ASecondTapIsIgnoredAndLeavingTheShiftPageEndsQuietly)
{
    auto first = manager()->navigateWithPosShift(feature);
    // The first entry is still waiting on the shift page, so this one returns without opening
    // anything.
    resultOf(manager()->navigateWithPosShift(feature));
    opensShift.resolve(false);
    resultOf(std::move(first));

    EXPECT_THAT(navigator.routes, ElementsAre(Routes::openShift));
    EXPECT_THAT(prompts.errors, IsEmpty());
    EXPECT_EQ(resultOf(manager()->ensureSessionOpened(false)).error(), valueOf("no_open_session"));
}

TEST_F(Gate, AnOpenShiftDownloadsOnlyWhileItsSettingsAreMissing)
{
    resultOf(storeShift());
    // This download finishes without storing anything, so the gate ends with an error naming the
    // profile instead of opening the feature.
    const auto succeed = std::exchange(download, [this] { return nextTurn(&monitor); });
    EXPECT_THAT(enter(), ElementsAre(Routes::masterData));
    EXPECT_THAT(prompts.errors, ElementsAre(ContainsText(shift.profile.id)));

    download = succeed;
    EXPECT_THAT(enter(), ElementsAre(Routes::masterData, feature));
    manager()->closeSession();
    EXPECT_THAT(enter(), ElementsAre(feature));
}

TEST_F(Gate, NothingOpensForAUserWhoWasSignedOutDuringTheDownload)
{
    resultOf(storeShift());
    download = [this] {
        storeSettings();
        return application.logOut();
    };

    // The entry stops without a message here, unlike the one whose settings are missing.
    EXPECT_THAT(enter(), ElementsAre(Routes::masterData));
    EXPECT_THAT(prompts.errors, IsEmpty());
}

using Session = SessionTest;

TEST_F(Session, OutlivesASignOutAndNeverUsesAnotherUsersToken)
{
    const auto tokenInUse = [this] {
        resultOf(session->client().getCustomerBalance(sandbox::sample::walkIn, session->sessionProfileId()));
        return QString(server.lastRequest("get_customer_balance").header("Authorization"));
    };
    resultOf(application.logOut());
    server.revokeToken();
    signIn();
    const CapturedLog log;
    EXPECT_EQ(resultOf(manager()->ensureSessionOpened(false)), session);
    EXPECT_THAT(log.text().toStdString(),
                HasSubstr(("INFO AppState POS Session Manager already initialized with no change: "
                           + server.site().toString() + " " + session->userId())
                              .toStdString()));
    EXPECT_EQ(tokenInUse(), server.token("cashier"));
    EXPECT_TRUE(session->isSameUser(session->userId().toUpper()));

    // The supervisor has no shift, and the cashier's session goes on sending the cashier's token.
    signIn("supervisor");
    EXPECT_FALSE(resultOf(manager()->hasOpenShift()));
    EXPECT_EQ(tokenInUse(), server.token("cashier"));
}

TEST_F(Session, AnnouncesTheChangesOfItsCurrentTransactionOnly)
{
    int changes = 0;
    QObject::connect(session.get(), &POSSession::transactionChanged, [&] { ++changes; });
    const auto old = session->currentTransaction();
    addLine(sandbox::sample::paracetamol);
    old->updatePaymentAmount(5);

    session->resetCurrentTransaction(false);
    EXPECT_TRUE(sale().isLoaded() && sale().isEmpty() && !sale().isOnline);
    EXPECT_EQ(sale().totalPaidAmount(), 0);

    // Counting starts afresh, because the edits before the reset were counted too.
    changes = 0;
    old->updatePaymentAmount(6);
    EXPECT_EQ(changes, 0);
    addLine(sandbox::sample::paracetamol);
    EXPECT_GT(changes, 0);
    // The handler refers to a local counter, and the session outlives this function, so the
    // connection must end here.
    session->disconnect();
}
