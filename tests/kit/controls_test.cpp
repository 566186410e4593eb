/*
 * Exercises single controls on a sample page by mouse, keyboard and touch. The page notes what
 * reaches it as strings, and the tests compare that list in order, so a lost, doubled or misplaced
 * event shows up. Animations and delays run on a clock that the tests advance by hand, which
 * allows checks one millisecond either side of a change.
 */
#include "kit_fixture.h"

#include "sample_page.h"

#include <QQuickWindow>
#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;
using ButtonState = RoundedLoadingButtonController::ButtonState;

namespace {

struct ControlsTest : KitFixture
{
    // Shared with the views, so the page can still be questioned after it has been closed.
    std::shared_ptr<SamplePage> page = makeController<SamplePage>(clock);

    void SetUp() override { views.push({"SampleForm", page}); }
    // Empties the list as it returns it, so an expectation covers what happened since the previous
    // call. It can be const because the list belongs to the page, not to the fixture.
    QStringList takeEvents() const { return std::exchange(page->events, {}); }
};

} // namespace

TEST_F(ControlsTest, TheLoadingButtonRunsItsActionOncePerSequence)
{
    ui.click("submit");
    // The second click falls in the button's run-up and the press() below in the wait for the
    // outcome; neither may start the action again.
    ui.click("submit");
    clock.advance(500ms);
    page->submit.press();
    clock.advance(5s);
    EXPECT_THAT(takeEvents(), ElementsAre("submit"));

    page->outcome.resolve(false);
    clock.advance(1499ms);
    EXPECT_EQ(page->submit.state(), ButtonState::Error);
    clock.advance(151ms);
    EXPECT_TRUE(page->submit.isLabelShown());

    page->outcome = {};
    // The first outcome is already resolved, so the second run needs a fresh one. Resolving it
    // before the click means the action has nothing to wait for.
    page->outcome.resolve(true);
    ui.click("submit");
    // Success is still showing at 1249 ms. At 1649 ms the page has been told but the label is
    // hidden, and at 1650 ms it returns: 500 + 750 + 400.
    clock.advance(500ms + 749ms);
    EXPECT_EQ(page->submit.state(), ButtonState::Success);
    clock.advance(1ms + 399ms);
    EXPECT_THAT(takeEvents(), ElementsAre("submit", "succeeded"));
    EXPECT_FALSE(page->submit.isLabelShown());
    clock.advance(1ms);
    EXPECT_TRUE(page->submit.isLabelShown());

    ui.click("submit");
    // The page closes before the run-up ends, so the action must not run however far the clock
    // goes.
    ui.click("back");
    clock.advance(5s);
    EXPECT_TRUE(page->isClosed());
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(ControlsTest, BusyAndDisabledControlsIgnorePresses)
{
    ui.click("busy");
    // Focus is forced so that Space is aimed at the busy button itself; the keyboard must not get
    // past what stops the mouse.
    ui.item("busy")->forceActiveFocus();
    ui.press(Qt::Key_Space);
    ui.click("disabler");
    EXPECT_THAT(takeEvents(), ElementsAre("disabled"));
}

TEST_F(ControlsTest, AClickEndsTheEditingButLeavesEnterToThePage)
{
    ui.fill("site", "shop");
    ui.press(Qt::Key_Return);
    EXPECT_EQ(ui.focusedName(), "name");
    takeEvents();

    ui.type("Sara");
    ui.click("add");
    ui.press(Qt::Key_Return);
    // The edit is reported before the click that ended it. Return then goes to the page, because
    // clicking the button did not give it the focus.
    EXPECT_THAT(takeEvents(), ElementsAre("name Sara", "add", "enter"));

    ui.item("add")->forceActiveFocus();
    ui.press(Qt::Key_Return);
    ui.press(Qt::Key_Space);
    EXPECT_THAT(takeEvents(), ElementsAre("add", "add"));
}

TEST_F(ControlsTest, ADoubleClickIsTwoPressesOfAnIconButton)
{
    ui.click("site");
    // Qt delivers the second press of a double click as a separate event type, so a button that
    // handles plain presses alone would count one.
    QTest::mouseDClick(&window.window(), Qt::LeftButton, {}, ui.item("add")->mapToScene({20, 20}).toPoint());
    EXPECT_THAT(takeEvents(), ElementsAre("add", "add"));
}

TEST_F(ControlsTest, TouchReachesButtonsFieldsAndBarriersUnderABanner)
{
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto tap = [&](const QString &name) {
        const QPoint position = ui.item(name)->mapToScene({20, 20}).toPoint();
        // The sequence returned by touchEvent sends its event when it is destroyed at the end of
        // the statement, so press and release arrive as two events.
        QTest::touchEvent(&window.window(), screen.get()).press(0, position);
        QTest::touchEvent(&window.window(), screen.get()).release(0, position);
        processEvents();
    };
    ui.click("site");
    prompts.showTopToast(AppBotToastEnum::Success, "Added");
    tap("add");
    tap("busy");
    tap("toggle");
    EXPECT_THAT(takeEvents(), ElementsAre("add"));
    EXPECT_TRUE(ui.property("toggle", "value").toBool());
    ui.waitFor([&] { return !ui.shows("Added"); }, "no banner");

    tap("name");
    EXPECT_EQ(ui.focusedName(), "name");
    prompts.showFeatureNotSupportedPopup();
    tap("barrier");
    EXPECT_THAT(views.viewTypes(), ElementsAre("SampleForm"));
}

TEST_F(ControlsTest, ShortcutsActOnReleaseWithExactModifiers)
{
    page->shortcuts.add({.key = Qt::Key_S, .alt = true}, [&] { page->note("alt+s"); });
    page->shortcuts.add({.key = Qt::Key_Delete}, [&] { page->note("delete"); });
    // Builds the event by hand to control the auto-repeat flag and the native scan code, which
    // stays that of S whatever key value is passed.
    const auto send = [&](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool isRepeat = false) {
        constexpr quint32 scanCodeOfS = 39;
        QKeyEvent event(type, key, modifiers, scanCodeOfS, 0, 0, "s", isRepeat);
        QCoreApplication::sendEvent(&window.window(), &event);
    };

    ui.fill("site", "shop");
    send(QEvent::KeyPress, Qt::Key_S, Qt::AltModifier);
    send(QEvent::KeyRelease, Qt::Key_S, Qt::AltModifier, true);
    send(QEvent::KeyRelease, Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_THAT(takeEvents(), IsEmpty());
    send(QEvent::KeyRelease, Qt::Key_S, Qt::AltModifier);
    // On an Arabic layout the same physical key yields another letter; the shortcut is still
    // recognised by its scan code.
    send(QEvent::KeyRelease, u'س', Qt::AltModifier);
    EXPECT_THAT(takeEvents(), ElementsAre("alt+s", "alt+s"));
    EXPECT_EQ(ui.text("site"), "shop");

    // While the field has the focus, Delete edits the text and the shortcut stays silent. The
    // click on an empty spot takes the focus away, and the next Delete reaches the page.
    ui.press(Qt::Key_Home);
    ui.press(Qt::Key_Delete);
    EXPECT_EQ(ui.text("site"), "hop");
    ui.clickAt({5, 690});
    ui.press(Qt::Key_Delete);
    EXPECT_THAT(takeEvents(), ElementsAre("delete"));

    prompts.showErrorDialog("Failed");
    ui.press(Qt::ALT | Qt::Key_S);
    ui.press(Qt::Key_Return);
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(ControlsTest, AutoCompleteSettlesOnAPickAnExactMatchOrTheOnlyMatch)
{
    struct Case
    {
        QString typed;
        std::vector<Qt::Key> keys;
        // Index of the option reported to the page, or -1 when the text settles on none.
        int option;
        QString shown;
    };
    // "re" occurs in Red Sea, Red and Green, options 0 to 2, so Tab picks none, while "red" equals
    // option 1 apart from case. The highlight starts on 0: one Down reaches 1, and three stop at
    // 2, the last match. Typing on to "red " leaves Red Sea as the sole match, and Return takes it
    // although the highlight had stood further down.
    const Case cases[] = {
        {"re", {Qt::Key_Tab}, -1, "re"},
        {"blu", {Qt::Key_Tab}, 3, "Blue"},
        {"red", {Qt::Key_Tab}, 1, "Red"},
        {"red", {Qt::Key_Return}, 1, "Red"},
        {"pink", {Qt::Key_Down, Qt::Key_Return}, -1, "pink"},
        {"re", {Qt::Key_Down, Qt::Key_Return}, 1, "Red"},
        {"re", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 2, "Green"},
        {"re", {Qt::Key_Down, Qt::Key_Down, Qt::Key_D, Qt::Key_Space, Qt::Key_Return}, 0, "Red Sea"},
    };
    for (const auto &[typed, keys, option, shown] : cases) {
        ui.fill("colour", typed);
        for (const Qt::Key key : keys)
            ui.press(key);
        EXPECT_THAT(takeEvents(), ElementsAre("colour " + QString::number(option))) << typed.toStdString();
        EXPECT_EQ(page->colourText(), shown);
    }

    ui.fill("colour", "r");
    ui.clickText("Red");
    EXPECT_THAT(takeEvents(), ElementsAre("colour 1"));
    page->colour = "";
    EXPECT_EQ(ui.text("colour"), "");
}

TEST_F(ControlsTest, TilesHaveTheirFixedHeightsUntilTheTextsNeedMore)
{
    views.push({"SampleTiles", makeController<SamplePage>(clock)});
    ui.click("oneLine");
    for (const auto &[name, height] : {std::pair{"oneLine", 56}, {"dense", 48}, {"twoLines", 72}, {"info", 88}})
        EXPECT_EQ(ui.item(name)->height(), height) << name;
    EXPECT_GT(ui.item("tall")->height(), 100);
}

TEST_F(ControlsTest, APictureIsDownloadedOnceAFailureLeavesThePlaceholderAndANameWithoutPathShowsNothing)
{
    QStringList requested;
    const auto tiles = makeController<SamplePage>(clock);
    // A coroutine that captures nothing and takes its arguments by value: they are copied into its
    // frame and survive the suspension. The capturing lambda below therefore calls it instead of
    // suspending itself.
    const auto write = [](QString url, QString path) -> Task<Result<QString>> {
        co_await nextTurn(qApp);
        if (url.contains("missing"))
            co_return Result<QString>(std::unexpected("Not found"));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // The broken file is reported as a successful download although it holds no picture, so
        // the failure comes to light when it is loaded.
        if (QFile file(path); file.open(QIODevice::WriteOnly))
            url.contains("broken") ? file.write("<html>") : picture.save(&file, "png");
        co_return Result<QString>(path);
    };
    tiles->download = [&](QString url, QString directory, QString) {
        requested << url;
        return write(url, directory + "/picture.png");
    };
    views.push({"SampleTiles", tiles});
    EXPECT_THAT(requested, IsEmpty());
    EXPECT_EQ(ui.count("packagePicture"), 5);

    tiles->colour = "online";
    // Waiting for the tasks as well lets the failed downloads finish before anything is counted.
    ui.waitFor([&] { return ui.count("downloadedPicture") == 2 && runningTaskCount() == 0; }, "the pictures");
    EXPECT_THAT(requested, testing::UnorderedElementsAre("/files/a.png", "/files/broken.png", "/files/missing.png"));
    // Of the five placeholders, two became pictures although a.png was requested once, two remain
    // for the broken and the missing file, and one item shows neither.
    EXPECT_EQ(ui.count("packagePicture"), 2);
}
