/*
 * Shows prompts in a real window and checks which of them stay, what result each hands back and
 * what reaches the desktop. A prompt's result is a task that becomes ready when its view closes,
 * so the tests read it only after the closing action. The notices run on the manual clock, while
 * clicks and keys go through the window. The last two tests need no window: they check how text is
 * cleaned for display and which links are opened.
 */
#include "kit_fixture.h"

#include "core/localizations.h"
#include "kit/prompts/url_helper.h"
#include "kit/theme/html.h"
#include "sample_page.h"
#include "support/base/recorded_prompts.h"

#include <QQuickWindow>
#include <QTest>

using testing::ElementsAre;

using PromptsTest = KitFixture;

// The question stays at the bottom of the stack throughout, while the errors above it come and go.
// An error that is replaced resolves to false, as if dismissed, so its caller is not left waiting.
TEST_F(PromptsTest, ALaterErrorReplacesTheEarlierOneAndNothingElse)
{
    auto first = prompts.showErrorDialog("First");
    auto question = prompts.confirm("Sure?", "Yes", "No");
    auto second = prompts.showErrorDialog("Second");
    EXPECT_FALSE(resultOf(std::move(first)));
    EXPECT_THAT(views.viewTypes(), ElementsAre("OkCancelPopupWidget", "ErrorDialog"));
    EXPECT_FALSE(ui.has("copyDetails"));

    auto third = prompts.showErrorDialog("Third");
    EXPECT_FALSE(resultOf(std::move(second)));
    ui.press(Qt::Key_Return);
    EXPECT_TRUE(resultOf(std::move(third)));

    prompts.showErrorDialog("Fourth");
    prompts.showNoInternetConnectionPopup();
    prompts.showNoInternetConnectionPopup();
    // The connection popup took the place of the fourth error, and asking for it twice left only
    // one.
    EXPECT_THAT(views.viewTypes(), ElementsAre("OkCancelPopupWidget", "NoInternetPopup"));
    ui.click("closeDialog");

    // Return accepts an error dialog but must not answer a question, which needs a click on its
    // button.
    ui.press(Qt::Key_Return);
    EXPECT_FALSE(question.isReady());
    ui.click("ok");
    EXPECT_TRUE(resultOf(std::move(question)));
}

TEST_F(PromptsTest, TheBarrierClosesOnlyWhatMayBeDismissed)
{
    auto dismissed = prompts.showErrorDialog("Failed");
    // A press on the popup's own text is not a press on the barrier.
    ui.click("popupMessage");
    EXPECT_FALSE(dismissed.isReady());
    prompts.showFeatureNotSupportedPopup();
    // The first press of the double click closes the upper popup. The second must not fall through
    // to the barrier of the error beneath.
    QTest::mouseDClick(&window.window(), Qt::LeftButton, {}, {5, 5});
    EXPECT_THAT(views.viewTypes(), ElementsAre("ErrorDialog"));
    ui.clickAt({5, 5});
    EXPECT_FALSE(resultOf(std::move(dismissed)));

    prompts.showErrorDialog("Failed", {.barrierDismissible = false});
    ui.clickAt({5, 5});
    ui.press(Qt::Key_Escape);
    // This click finds the button only if neither the barrier nor Escape has closed the dialog.
    ui.click("ok");

    auto withoutLink = prompts.showForceUpdateDialog("Too old", std::nullopt);
    // Without a link there is nothing to open, so the list of opened addresses below holds one
    // entry for two clicks. The dialog with a link stays open even after its button was used.
    ui.click("update");
    prompts.showForceUpdateDialog("Too old", "example.org/new");
    EXPECT_TRUE(withoutLink.isReady());
    ui.click("update");
    ui.clickAt({5, 5});
    ui.press(Qt::Key_Escape);
    EXPECT_THAT(views.viewTypes(), ElementsAre("ForceUpdateDialog"));
    EXPECT_THAT(desktop.openedUrls, ElementsAre("https://example.org/new"));
}

// The message and the unfolded details are both far longer than the window, so the text has to
// give way for the bottom edge of the button to stay within 800.
TEST_F(PromptsTest, ALongErrorKeepsItsButtonInViewAndItsDetailsCanBeCopied)
{
    const QString details = QString("at some line\n").repeated(30);
    prompts.showErrorDialog(QString("Not in stock. ").repeated(300), {.details = details});
    ui.click("seeMore");
    EXPECT_EQ(ui.text("fullDescription"), details);
    const QQuickItem *button = ui.item("ok");
    ui.click("copyDetails");
    EXPECT_LE(button->mapToScene({0, button->height()}).y(), 800);
    EXPECT_EQ(desktop.clipboardText, details);
    EXPECT_TRUE(ui.shows(valueOf("text_copied")));
}

// In clock time, the first notices appear at 0 ms and the second toast and banner at 1500. Toast
// one has then been replaced, not timed out. At 3400 Toast two is 1900 ms old and still there, and
// at 3500, aged 2000 ms, it goes.
TEST_F(PromptsTest, NoticesKeepTheirOwnTimesAndLetClicksThrough)
{
    const auto page = makeController<SamplePage>(clock);
    views.push({"SampleForm", page});
    const auto waitUntilGone = [&](const QString &text) { ui.waitFor([&] { return !ui.shows(text); }, "no " + text); };

    prompts.showToast("Toast one");
    prompts.showTopToast(AppBotToastEnum::Success, "Banner one");
    prompts.showSnackbar("Invoice", "Snackbar one");
    prompts.showSnackbar("Note", "Snackbar two");
    clock.advance(1500ms);
    prompts.showToast("Toast two");
    prompts.showTopToast(AppBotToastEnum::Error, "Banner two", 0);
    EXPECT_FALSE(ui.shows("Toast one"));
    EXPECT_TRUE(ui.shows("Banner one") && ui.shows("Snackbar one"));

    clock.advance(1900ms);
    EXPECT_FALSE(ui.shows("Banner one"));
    EXPECT_TRUE(ui.shows("Toast two") && ui.shows("Banner two"));
    ui.clickText("Snackbar two");
    waitUntilGone("Snackbar two");

    prompts.showTopToast(AppBotToastEnum::Neutral, "Banner three", 0);
    // The click lands on the page's button while notices are up, and the page must record it once.
    ui.click("add");
    EXPECT_THAT(page->events, ElementsAre("add"));
    waitUntilGone("Banner three");
    clock.advance(100ms);
    waitUntilGone("Toast two");
}

TEST(Html, KeepsTextAndEmphasisAndNothingThatLoads)
{
    // Each pair is a fragment and what is shown for it. Bare signs are escaped, a few tags are
    // kept or turned into simple ones, and the rest are dropped with their attributes. Text that
    // arrives escaped stays escaped, so it cannot turn into a tag.
    const std::pair<QString, QString> cases[] = {
        {"Qty < 5 & rate > 2\nsecond line", "Qty &lt; 5 &amp; rate &gt; 2<br>second line"},
        {"<strong>Row 1</strong>: qty < 5<br>next", "<b>Row 1</b>: qty &lt; 5<br>next"},
        {"a<img src='http://example.org/x.png'>b", "ab"},
        {"&lt;img src='file:///x.png'&gt;", "&lt;img src='file:///x.png'&gt;"},
        {"<table background='http://example.org/x'><tr><td><a href='x'>link</a></td></tr></table>", "link"},
        {"<ul><li>one<li>two</ul>", "• one<br>• two"},
    };
    for (const auto &[fragment, shown] : cases)
        EXPECT_EQ(Html::toStyledText(fragment), shown);
}

TEST(UrlHelper, OpensWebAddressesOnly)
{
    FakeDesktop desktop;
    RecordedPrompts prompts;
    // One host merely begins with "http" and another has a colon before its port. Neither may be
    // mistaken for an address that already has a scheme.
    for (const char *text : {"example.org/a", "http://example.org", "httpd.example.org", "example.org:8080/b"})
        UrlHelper::openLink(desktop, prompts, text);
    // Schemes that only start with "http" are refused like any other, and so is a scheme with no
    // host after it.
    for (const char *text : {"httpx://run", "http-handler:run", "file:///etc/passwd", "https://", ""})
        UrlHelper::openLink(desktop, prompts, text);
    EXPECT_THAT(desktop.openedUrls, ElementsAre("https://example.org/a", "http://example.org",
                                                "https://httpd.example.org", "https://example.org:8080/b"));
    EXPECT_EQ(prompts.toasts.count(valueOf("could_not_open_url")), 5);

    desktop.canOpenUrls = false;
    UrlHelper::openLink(desktop, prompts, "example.org");
    // Five refusals and this failed opening make six, so the four links that opened raised no
    // toast.
    EXPECT_EQ(prompts.toasts.size(), 6);
}
