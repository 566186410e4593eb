/*
 * Checks how stacked views share one window: which of them has the keyboard, which is visible, and
 * what closes with what. Views are pushed with a controller, and that controller is the handle
 * that closes them. Several tests stack the same view type twice, so they keep a pointer to an
 * item of the lower view before the upper one opens, because lookups by name then find the upper
 * one. Closing everything in `TearDown` ends views that a test left open.
 */
#include "core/localizations.h"
#include "support/window/window_driver.h"

#include <QQmlProperty>
#include <QQuickWindow>

namespace {

struct ViewStackTest : testing::Test
{
    KitWindow window;
    WindowDriver ui{window};
    ViewStack &views = window.views();
    std::shared_ptr<Controller> page = makeController<Controller>();
    std::shared_ptr<Controller> dialog = makeController<Controller>();

    void TearDown() override { views.closeAll(); }
};

} // namespace

TEST_F(ViewStackTest, OnlyTheTopViewHasTheKeyboard)
{
    views.push({"TwoFields", page});
    ui.press(Qt::Key_Tab);
    QQuickItem *beneath = ui.item("second");
    auto outcome = views.showDialog({"TwoFields", dialog});

    ui.press(Qt::Key_Tab);
    // Two Tabs go round the dialog's two fields and back to the first, without leaving for the
    // page.
    ui.press(Qt::Key_Tab);
    // Even focus forced onto the page must not draw the keys away from the dialog. The empty text
    // at the end confirms that none got there.
    beneath->forceActiveFocus();
    ui.type("نعم ok");
    EXPECT_EQ(ui.text("first"), "نعم ok");
    ui.press(Qt::SHIFT | Qt::Key_Backtab);
    EXPECT_TRUE(ui.item("second")->hasActiveFocus());

    ui.press(Qt::Key_Escape);
    EXPECT_FALSE(resultOf(std::move(outcome)));
    // The page's second field had the focus before the dialog opened, and gets it back.
    EXPECT_TRUE(beneath->hasActiveFocus());
    EXPECT_EQ(ui.text("second"), "");
}

TEST_F(ViewStackTest, AViewIsClosedByItsHandleAndAPageTakesItsDialogsAlong)
{
    const auto later = makeController<Controller>();
    views.push({"TwoFields", page});
    auto outcome = views.showDialog({"TwoFields", dialog});
    views.showDialog({"TwoFields", later});

    // The accepted dialog is not the top one. It closes alone, and the view above it stays until
    // the page itself closes.
    dialog->accept();
    EXPECT_TRUE(resultOf(std::move(outcome)));
    EXPECT_EQ(views.topController(), later.get());

    page->close();
    EXPECT_TRUE(later->isClosed());
    EXPECT_THAT(views.viewTypes(), testing::IsEmpty());
}

TEST_F(ViewStackTest, APageThatIsStillBeingBuiltLeavesTheOneBeneathInSightAndGetsTheKeysTypedMeanwhile)
{
    const auto later = makeController<Controller>();
    views.push({"TwoFields", page});
    QQuickItem *beneath = ui.item("first");
    views.push({"BuiltBetweenFrames", later});

    // `findChild` looks once and does not wait, which shows that the field does not exist yet.
    EXPECT_EQ(window.window().findChild<QQuickItem *>("late"), nullptr);
    EXPECT_TRUE(beneath->isVisible());
    EXPECT_FALSE(beneath->hasActiveFocus());
    EXPECT_EQ(views.topController(), later.get());
    // Typed before the field is there, as a cashier or a scanner does right after opening the page.
    ui.type("ab");
    EXPECT_EQ(beneath->property("text").toString(), "");

    ui.item("late");
    ui.waitFor([&] { return !beneath->isVisible(); }, "the page beneath to be covered");
    EXPECT_TRUE(ui.item("late")->hasActiveFocus());
    // The held keys are delivered after the field gets the focus, and "c" is typed only then, so
    // "abc" proves that their order is kept.
    ui.waitFor([&] { return ui.text("late") == "ab"; }, "the keys typed meanwhile to reach the field");
    ui.type("c");
    EXPECT_EQ(ui.text("late"), "abc");
    later->close();
    EXPECT_TRUE(beneath->isVisible());
}

TEST_F(ViewStackTest, OpenViewsFollowTheLanguage)
{
    views.push({"TwoFields", page});
    EXPECT_EQ(ui.text("caption"), "Cash");

    // The view is already open, so its text and its direction have to change in place.
    AppLocalizations::instance().setLanguage("ar");
    EXPECT_EQ(ui.text("caption"), "نقدي");
    EXPECT_TRUE(
        QQmlProperty::read(ui.item("caption"), "LayoutMirroring.enabled", qmlContext(ui.item("caption"))).toBool());
}
