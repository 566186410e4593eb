/*
 * Drives the sign-in form through its own controls against a test server and checks the messages,
 * session, stored data and language that result. A journey usually scripts the server, launches
 * the app, submits the form and then moves the machine's clock on by hand, because timeouts follow
 * that clock. The helpers fill in the form, see an error banner through to its dismissal, and make
 * an authenticated call. Restarts keep the same machine, so a second launch finds what the first
 * one stored. The address parser is tested apart, as a plain function.
 */
#include "app/composition.h"
#include "screens/sign_in/site_address.h"
#include "server/identity/identity_client.h"
#include "support/app/journey.h"

#include <QDirIterator>

namespace {

struct SignIn : Journey
{
    void submit(const QString &site, const QString &password = sandbox::password)
    {
        ui().fill("site", site);
        // The request body checked further down holds "cashier" without these spaces, whereas the
        // password " wrong " arrives with its own. The id is trimmed and the password is not.
        ui().fill("userId", " cashier ");
        ui().fill("password", password);
        ui().press(Qt::Key_Return);
    }

    void expectBanner(const QString &message)
    {
        ui().waitFor([&] { return ui().has("errorMessage") && ui().text("errorMessage") == message; }, message);
        // The banner may appear while the form is still loading. Waiting for both lets the
        // caller's next submit start from an idle form.
        ui().waitFor([this] { return !ui().property("signIn", "isLoading").toBool(); }, "the button");
        // Dragging the banner away matters because several steps in a row expect the same
        // server_error text: a banner left over from one step would satisfy the next.
        ui().drag("errorBanner", {180, 0});
        EXPECT_FALSE(ui().has("errorBanner"));
    }

    // Compares the whole stack of views, so a page or dialog lying over the form makes this false
    // as well.
    bool showsSignIn() { return app().window.views().viewTypes() == QStringList{"LoginScreen"}; }

    // Reads the credentials from the current user at the moment of the call, so somebody must be
    // signed in.
    Task<ApiResult<QStringList>> callServer()
    {
        return app().api.callApi(IdentityClient(app().calls).getCompanies(app().user()->credentials()));
    }
};

} // namespace

using SignInEverywhere = InVariants<SignIn>;
IN_BOTH_LAYOUTS(SignInEverywhere);

TEST_P(SignInEverywhere, SurvivesARestartAndLeavesNoSecretInAFile)
{
    launch();
    EXPECT_TRUE(ui().shows(valueOf("login")));
    signIn();
    EXPECT_EQ(app().user()->fullName(), "Layla Hassan");
    EXPECT_EQ(server.lastRequest("login").header("Accept-Language"), GetParam().languageCode);

    restart();
    EXPECT_FALSE(showsSignIn());
    EXPECT_EQ(app().user()->site(), server.site());

    // The app quits before the scan, so files written during shutdown are searched too.
    quit();
    for (QDirIterator files(machine.root.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = file.readAll();
        // The quoted "pwd" is the key that carries the password in the login body, so a request
        // saved to disk would be found whatever the password was.
        for (const QString &secret : {server.token(), QString("\"pwd\""), QString("sid="), QString("limits-7Q2M9XKD")})
            EXPECT_FALSE(text.contains(secret)) << secret.toStdString() << " in " << file.fileName().toStdString();
    }
}

TEST_F(SignIn, EachFailureHasItsMessageAndKeepsWhatWasTyped)
{
    launch();
    const QString site = server.site().toString();

    // A password of nothing but spaces counts as missing, and the error mark goes on that field
    // alone, not on the site.
    submit(site, "  ");
    expectBanner(valueOf("missing_fields"));
    EXPECT_TRUE(ui().property("password", "hasError").toBool());
    EXPECT_FALSE(ui().property("site", "hasError").toBool());

    submit("ftp://shop.example");
    expectBanner(valueOf("invalid_site"));
    machine.clock.advance(5s);

    server.answer("login", {.status = 401, .body = R"({"message":"Wrong password"})"});
    submit(site + "/app/home?x=1", " wrong ");
    expectBanner("Wrong password");
    // The path and query typed with the address are gone: the field now holds the bare site.
    EXPECT_EQ(ui().text("site"), site);
    EXPECT_EQ(server.lastRequest("login").body, R"({"usr":"cashier","pwd":" wrong "})");
    machine.clock.advance(5s);

    // An empty message from the server gives the user nothing to read, so the general text is
    // expected in its place.
    server.answer("login", {.status = 401, .body = R"({"message":""})"});
    submit(site);
    expectBanner(valueOf("server_error"));
    machine.clock.advance(5s);

    server.hold("get_user_data");
    submit(site);
    // The request must have reached the server before the clock moves. Advancing earlier would let
    // the ten seconds pass with nothing waiting to time out.
    waitUntil([this] { return server.heldCount("get_user_data") == 1; });
    machine.clock.advance(10s);
    expectBanner(valueOf("server_error"));
    server.release("get_user_data");
    machine.clock.advance(5s);

    server.stop();
    submit(site);
    expectBanner(valueOf("server_error"));
    EXPECT_TRUE(showsSignIn());
    EXPECT_FALSE(app().application.session());
}

TEST_F(SignIn, ClosingTheScreenWhileTheAnswerIsHeldBackSignsNobodyIn)
{
    launch();
    server.hold("get_user_data");
    submit(server.site().toString());
    waitUntil([this] { return server.heldCount("get_user_data") == 1; });

    // QPointer turns null when the controller is destroyed, so the wait below ends once nothing
    // keeps the closed screen alive. The session is checked after that, when a late answer has had
    // its chance to create one.
    const QPointer controller(app().window.views().topController());
    controller->close();
    processEvents();
    server.release("get_user_data");

    waitUntil([&] { return controller.isNull(); });
    EXPECT_FALSE(app().application.session());
}

TEST_F(SignIn, ARefusedTokenLeadsBackToTheFormWithTheLastSite)
{
    launch();
    signIn();
    // With settings open, returning to the form has to clear the page away too, since showsSignIn
    // accepts no other view.
    open(Routes::settings);
    server.revokeToken();

    EXPECT_EQ(resultOf(callServer()).error().code, "Unauthorized");
    waitUntil([this] { return showsSignIn(); });
    EXPECT_EQ(ui().text("site"), server.site().toString());
    EXPECT_TRUE(machine.secrets.values.isEmpty());
}

TEST_F(SignIn, ATokenWithoutASessionLeadsToTheForm)
{
    // The token is planted before the launch, with no session beside it, so the app meets it at
    // start-up.
    machine.secrets.values["UserToken"] = server.token();
    launch();
    EXPECT_TRUE(showsSignIn());
}

TEST_F(SignIn, ADemandedUpdateCannotBeDismissed)
{
    launchSignedIn();
    server.demandUpdate("Version 2 is required", "updates.example/dodorav");
    // The task is kept instead of being waited for: it stays pending behind the update dialog, and
    // resultOf would wait for an answer that does not come.
    const auto call = callServer();

    ui().waitForText("Version 2 is required");
    ui().press(Qt::Key_Escape);
    ui().clickAt({5, 5});
    ui().clickText(valueOf("update"));
    EXPECT_EQ(machine.desktop.openedUrls, QStringList{"https://updates.example/dodorav"});
    EXPECT_TRUE(ui().shows("Version 2 is required"));
    EXPECT_FALSE(call.isReady());
}

TEST_F(SignIn, ALanguageChangeRetranslatesAndMirrorsOpenScreensAndIsRemembered)
{
    machine.settings.policySite = "https://maker.example/";
    launch();
    ui().click("terms");
    EXPECT_EQ(machine.desktop.openedUrls, QStringList{"https://maker.example/terms_conditions"});

    open(Routes::settings);
    ui().clickText("العربية");
    // Choosing a language changes nothing yet; the title turns Arabic after the confirmation.
    EXPECT_EQ(ui().text("pageTitle"), "LANGUAGE");
    ui().click("confirm");
    EXPECT_EQ(ui().text("pageTitle"), "اللغة");
    ui().waitFor([this] { return ui().item("back")->mapToScene({}).x() > 300; }, "the mirrored bar");
    ui().click("back");
    EXPECT_TRUE(ui().shows("تسجيل الدخول"));

    quit();
    // The localizations object is shared by the whole process and outlives quit(). Without this
    // reset the second launch would appear in Arabic even if the choice had not been stored.
    AppLocalizations::instance().setLanguage("en");
    launch();
    EXPECT_TRUE(ui().shows("تسجيل الدخول"));
    ui().click("language_en");
    EXPECT_TRUE(ui().shows("Sign in"));

    open("/nowhere");
    EXPECT_EQ(ui().text("pageTitle"), "Under Construction");
}

TEST(SiteAddress, KeepsSchemeHostAndPortOfWebAddressesOnly)
{
    // The default port goes only with its own scheme: 443 is dropped after https but kept after
    // http, where 80 is the one dropped. An empty second value means that no address is returned,
    // because value_or(QUrl()) then prints as an empty string.
    const std::pair<const char *, const char *> cases[] = {
        {" Shop.Example ", "https://shop.example"},
        {"shop.example:8443/app", "https://shop.example:8443"},
        {"https://me:pw@shop.example:443/app/?a=1#b", "https://shop.example"},
        {"http://shop.example:443", "http://shop.example:443"},
        {"HTTP://shop.example:80/", "http://shop.example"},
        {"file:///etc/passwd", ""},
        {"https://", ""},
        {"two words", ""},
    };
    for (const auto &[typed, site] : cases)
        EXPECT_EQ(parseSiteAddress(typed).value_or(QUrl()).toString(), site) << typed;
}
