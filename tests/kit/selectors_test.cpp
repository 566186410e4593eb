/*
 * Opens each kind of selector and the date picker over the window's view stack, works them by key,
 * pointer or touch, and reads the choice from the task that the opening call returned. An empty
 * result means that the user cancelled. Rows may be shown in another order than they were given,
 * but a chosen position counts in the list the caller passed. The paged selectors get their data
 * through callbacks that answer one turn of the event loop later, so the tests wait for rows
 * before using them. The last test checks the date bounds without a window.
 */
#include "kit_fixture.h"

#include "core/localizations.h"
#include "kit/pickers/date_time_wheels.h"
#include "kit/selectors/item_selector.h"
#include "kit/selectors/paged_item_selector.h"

#include <QQuickWindow>
#include <QTest>

using testing::ElementsAre;

namespace {

// Gives the value back after one turn of the event loop, so a callback never completes inside the
// call that started it. The value is a parameter, and so lives in the coroutine itself.
template <typename T>
Task<T> later(T value)
{
    co_await nextTurn(qApp);
    co_return value;
}

struct SelectorsTest : KitFixture
{
    // Reads the rows in the order they are shown, after sorting and filtering.
    QStringList titles()
    {
        const RecordList *rows = ui.controller<ItemSelectorController>().rows();
        QStringList titles;
        for (int row = 0; row < rows->count(); ++row)
            titles << rows->value(row, "title").toString();
        return titles;
    }
};

} // namespace

TEST_F(SelectorsTest, TheGenericSelectorIsSearchedAndPickedFromByKeyboard)
{
    auto picked = showGenericSelector(views, {{.title = "Abc"},
                                              {.title = "a b", .isSelected = true},
                                              {.title = "xaby"},
                                              {.title = "CAB", .isSelected = true}});
    // Selected rows come first, and within both groups the given order is kept.
    EXPECT_THAT(titles(), ElementsAre("a b", "CAB", "Abc", "xaby"));
    ui.type("zz");
    EXPECT_TRUE(ui.shows(valueOf("no_results")));
    ui.click("searchSuffix");
    EXPECT_EQ(titles().size(), 4);

    ui.press(Qt::ALT | Qt::Key_S);
    // The search ignores case and outer spaces but not inner ones, so "a b" does not match while
    // "CAB" does.
    ui.type(" AB ");
    EXPECT_THAT(titles(), ElementsAre("CAB", "Abc", "xaby"));
    ui.turn(Layout::Landscape);
    EXPECT_EQ(ui.item("dialogCard")->size(), QSizeF(683, 576));

    ui.press(QKeyCombination(Qt::AltModifier | Qt::ShiftModifier, Qt::Key_S));
    ui.press(Qt::Key_Up);
    EXPECT_EQ(ui.focusedName(), "search");
    ui.press(Qt::Key_Down);
    ui.press(Qt::Key_Tab);
    ui.press(Qt::Key_Down);
    ui.press(Qt::Key_Return);
    // Position 2 is "xaby" in the list as passed, whatever the sorting and the filter made of it.
    EXPECT_EQ(resultOf(std::move(picked)), 2);
}

TEST_F(SelectorsTest, TheSimpleSelectorReportsOnlyAChoice)
{
    const QStringList texts{"a", "b", "c", "a"};
    auto picked = AppItemSelector::show(views, texts, 2);
    EXPECT_THAT(titles(), ElementsAre("c", "a", "b", "a"));
    // Two rows read "a". The result 3 tells this one from the one at 0, which a lookup by text
    // could not do.
    ui.click("selectorRow[3]");
    EXPECT_EQ(resultOf(std::move(picked)), 3);

    auto cancelled = AppItemSelector::show(views, texts, 2);
    ui.click("cancel");
    EXPECT_EQ(resultOf(std::move(cancelled)), std::nullopt);

    // Position 9 lies outside the four texts and has to be accepted as no selection.
    auto pulledDown = AppItemSelector::show(views, texts, 9);
    // A pull of 20 is too short and the sheet stays. One of 150 closes it without a choice.
    ui.drag("sheetHandle", {0, 20});
    EXPECT_FALSE(pulledDown.isReady());
    ui.drag("sheetHandle", {0, 150});
    EXPECT_EQ(resultOf(std::move(pulledDown)), std::nullopt);
}

TEST_F(SelectorsTest, ThePagedSelectorSearchesOncePerBurstAndAtOnceForFilters)
{
    QStringList queries;
    std::optional<FilterValues> formAnswer;
    QString detailsOf;
    const PagedItemSelector<TitledItem> selector{
        .fetch =
            [&](SelectorQuery query, PageRequest) {
                // Each fetch is logged as its text, a bar and the phone filter, so "sa|055" is a
                // search for "sa" with that filter.
                queries << query.text + '|' + query.filters["phone"];
                return later(Result<std::vector<TitledItem>>({{"1", "Sara Ali"}, {"2", "Omar Said"}}));
            },
        .rowOf = [](const TitledItem &item) { return SelectorRow{.title = item.title, .hasDetails = item.id == "1"}; },
        .editFilters = [&](FilterValues) { return later(formAnswer); },
        .showDetails = [&](TitledItem item) { return discardResult(later(detailsOf = item.id)); }};
    ui.turn(Layout::Landscape);
    auto picked = showPagedItemSelector(views, clock, selector);

    ui.type("s");
    // Each key restarts a wait of 800 ms. After 799 ms twice only the opening fetch has been made,
    // although 1598 ms have passed since the first key. One more millisecond sends "sa".
    clock.advance(799ms);
    ui.type("a");
    clock.advance(799ms);
    EXPECT_THAT(queries, ElementsAre("|"));
    clock.advance(1ms);
    ui.click("filter");
    ui.click("rowDetails");
    formAnswer = FilterValues{{"phone", "055"}};
    ui.click("filter");
    // The clock stands still here, so the third fetch shows that a filter does not wait as typing
    // does. The cancelled form before it caused none.
    waitUntil([&] { return queries.size() == 3; });

    // Clearing the text starts a new wait, but the choice closes the selector first. The second
    // that then passes must bring no fourth fetch.
    ui.click("searchSuffix");
    ui.clickText("Omar Said");
    clock.advance(1s);
    EXPECT_THAT(queries, ElementsAre("|", "sa|", "sa|055"));
    EXPECT_EQ(detailsOf, "1");
    EXPECT_EQ(resultOf(std::move(picked))->id, "2");
}

TEST_F(SelectorsTest, ThePagedAndTheSimpleSelectorNeedNoPointer)
{
    ui.turn(Layout::Landscape);
    const PagedItemSelector<QString> names{
        .fetch = [](SelectorQuery,
                    PageRequest) { return later(Result<std::vector<QString>>({"Sara", "Omar", "Noor"})); },
        .rowOf = [](const QString &name) { return SelectorRow{.title = name}; }};
    auto name = showPagedItemSelector(views, clock, names);
    ui.waitForText("Noor");
    ui.press(QKeyCombination(Qt::AltModifier | Qt::ShiftModifier, Qt::Key_S));
    ui.press(Qt::ALT | Qt::Key_S);
    EXPECT_EQ(ui.focusedName(), "search");
    // The first Down leaves the search field for row 0 and the second reaches row 1.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        ui.press(key);
    EXPECT_EQ(resultOf(std::move(name)), "Omar");

    auto position = AppItemSelector::show(views, {"a", "b", "c"});
    ui.item("selectorRow");
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Space})
        ui.press(key);
    // With nothing selected beforehand, the first Down lands on row 0, so two of them and Space
    // choose position 1.
    EXPECT_EQ(resultOf(std::move(position)), 1);
}

TEST_F(SelectorsTest, DownFromAFreshSearchFieldReachesTheFirstRow)
{
    auto item = showGenericSelector(views, {{.title = "Sara"}, {.title = "Omar"}});
    EXPECT_EQ(ui.focusedName(), "search");
    ui.press(Qt::Key_Down);
    ui.press(Qt::Key_Return);
    EXPECT_EQ(resultOf(std::move(item)), 0);

    ui.turn(Layout::Landscape);
    const PagedItemSelector<QString> names{
        .fetch = [](SelectorQuery, PageRequest) { return later(Result<std::vector<QString>>({"Sara", "Omar"})); },
        .rowOf = [](const QString &name) { return SelectorRow{.title = name}; }};
    auto name = showPagedItemSelector(views, clock, names);
    ui.waitForText("Omar");
    EXPECT_EQ(ui.focusedName(), "search");
    ui.press(Qt::Key_Down);
    ui.press(Qt::Key_Return);
    EXPECT_EQ(resultOf(std::move(name)), "Sara");
}

// Two selectors lie on top of each other with their rows in the same places. The first press
// chooses in the upper one and closes it. If the second went through, the lower one would already
// hold 1 instead of the 0 chosen afterwards.
TEST_F(SelectorsTest, ADoubleClickOrTapOnARowDoesNotPressWhatLiesBeneath)
{
    QPointingDevice *touchScreen = QTest::createTouchDevice();
    const std::vector<std::pair<const char *, std::function<void(QPoint)>>> doublePresses{
        {"click", [this](QPoint at) { QTest::mouseDClick(&window.window(), Qt::LeftButton, {}, at); }},
        {"tap", [this, touchScreen](QPoint at) {
             for (int tap = 0; tap < 2; ++tap) {
                 // Each temporary sequence sends its event when the statement ends, so press and
                 // release arrive as two events.
                 QTest::touchEvent(&window.window(), touchScreen).press(0, at);
                 QTest::touchEvent(&window.window(), touchScreen).release(0, at);
             }
         }}};
    for (const auto &[name, doublePress] : doublePresses) {
        SCOPED_TRACE(name);
        auto beneath = AppItemSelector::show(views, {"a", "b"});
        auto above = AppItemSelector::show(views, {"c", "d"});
        doublePress(ui.item("selectorRow[1]")->mapToScene({40, 20}).toPoint());
        EXPECT_EQ(resultOf(std::move(above)), 1);
        ui.click("selectorRow[0]");
        EXPECT_EQ(resultOf(std::move(beneath)), 0);
    }
}

TEST_F(SelectorsTest, TheDatePickerTurnsByKeyTapAndDrag)
{
    const DateTimePickerOptions options{.initial = {QDate(2024, 1, 31), QTime(9, 5, 42)}};
    auto picked = showDateTimePicker(views, options);
    ui.press(Qt::Key_Up);
    ui.clickText("Feb");
    ui.drag("wheel[2]", {0, -72});
    ui.press(Qt::Key_Return);
    // The year ends at 2026, whose February has 28 days, so the late day from January is cut to
    // 28. The seconds, 42 at the start, are dropped.
    EXPECT_EQ(resultOf(std::move(picked)), QDateTime(QDate(2026, 2, 28), QTime(9, 5)));

    auto cancelled = showDateTimePicker(views, options);
    ui.press(Qt::Key_Down);
    ui.click("cancel");
    EXPECT_EQ(resultOf(std::move(cancelled)), std::nullopt);
}

TEST(DateTimeWheels, StayWithinTheBounds)
{
    const QDateTime earliest(QDate(2024, 6, 10), QTime(8, 0));
    const QDateTime latest(QDate(2025, 3, 5), QTime(10, 30));
    // The initial value lies three days past the latest one and is pulled back to it. From there
    // one step forward on any wheel would pass the bound, so the value stays.
    DateTimeWheels wheels({latest.addDays(3), earliest, latest, DateTimePickerMode::DateAndTime});
    for (const auto wheel : {DateTimeWheels::Day, DateTimeWheels::Month, DateTimeWheels::Year, DateTimeWheels::Hour,
                             DateTimeWheels::Minute, DateTimeWheels::HalfOfDay}) {
        wheels.turn(wheel, 1);
        EXPECT_EQ(wheels.value(), latest) << wheel;
    }
    // Three years back would be 2022, which is before the earliest value, so the result is that
    // value in full, with its month, day and time.
    wheels.turn(DateTimeWheels::Year, -3);
    EXPECT_EQ(wheels.value(), earliest);
    // The current year sits in the middle of seven labels, and places outside the bounds are
    // blank.
    EXPECT_THAT(wheels.labels()[DateTimeWheels::Year], ElementsAre("", "", "", "2024", "2025", "", ""));
}
