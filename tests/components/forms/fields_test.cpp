/*
 * Checks the form controls that hold text, choices and dates, along with the filter form, the
 * action button and two dialogs. Most tests push a sample view over the shared page, act through
 * the window driver and then read the page's own state. Dialogs and forms return a task, which a
 * test keeps while it clicks and resolves once the window has been answered.
 */
#include "forms_fixture.h"

#include "components/forms/material_requests/material_request_info.h"
#include "core/localizations.h"
#include "kit/form/filter_form.h"
#include "kit/pickers/date_time_wheels.h"

using Fields = FormsFixture;

TEST_F(Fields, ARequiredTextIsTrimmedAndBounded)
{
    // The limit applies after trimming: the third text is 501 characters long with its leading
    // space, yet it passes, while 501 letters do not.
    const std::pair<QString, QString> cases[] = {{"  ", valueOf("empty_field")},
                                                 {QString(501, 'a'), valueOf("max_length_is") + "500"},
                                                 {' ' + QString(500, 'a'), ""}};
    for (const auto &[text, error] : cases) {
        page->reference.setText(text);
        EXPECT_EQ(page->reference.errorText(), error);
    }
    EXPECT_EQ(page->reference.value(), QString(500, 'a'));
}

TEST_F(Fields, ChoosingTheSelectedItemAgainClearsItAndDismissingKeepsIt)
{
    views.push({"SampleEntry", page});
    ui.click("project");
    ui.clickText("South branch");
    ui.click("project");
    // Reaching a row shows that the list is open, so that Escape goes to the list and not to the
    // entry view.
    ui.item("selectorRow[0]");
    ui.press(Qt::Key_Escape);
    ui.waitForView("SampleEntry");
    EXPECT_EQ(page->project.selected(), (TitledItem{"P2", "South branch"}));

    ui.click("project");
    // South branch was given as the second item, yet the first row clears it: the picker puts the
    // selected item on top.
    ui.click("selectorRow[0]");
    ui.waitFor([&] { return !page->project.selected(); }, "no choice");
}

TEST_F(Fields, APickedDayIsItsMidnightFromLastYearUntilToday)
{
    views.push({"SampleEntry", page});
    const auto pickAfter = [&](DateTimeWheels::Wheel wheel, int steps) {
        ui.click("date");
        // Turns the wheel one notch at a time in the direction of the sign, so -3 becomes three
        // turns of -1. With 0 steps the loop body, and its division by zero, is not reached.
        for (int step = 0; step < std::abs(steps); ++step)
            ui.controller<DateTimeWheels>().turn(wheel, steps / std::abs(steps));
        ui.click("done");
        ui.waitForView("SampleEntry");
        return page->date.value();
    };
    const QDateTime now = clock.now().toLocalTime();
    // A year ahead is pulled back to the present moment, the one result that keeps its time of
    // day. Three years back is pulled up to the midnight that starts the same day last year.
    EXPECT_EQ(pickAfter(DateTimeWheels::Year, 1), now);
    EXPECT_EQ(pickAfter(DateTimeWheels::Year, -3), now.date().addYears(-1).startOfDay());
}

TEST_F(Fields, TypedTextIsLimitedAndCanBeCleared)
{
    page->text = "old";
    views.push({"SampleCheckout", page});
    ui.item("coupon");
    // Existing text alone does not bring up the clear button; it is there once the field has been
    // filled by typing.
    EXPECT_FALSE(ui.has("clearText"));
    ui.fill("coupon", "SAVE");
    EXPECT_EQ(page->text, "SAVE");
    ui.click("coupon/clearText");
    EXPECT_EQ(ui.text("coupon"), "");

    ui.type("torn");
    ui.press(Qt::Key_Return);
    // The text stops after eight characters: four of "torn", the line break and "box". The rest is
    // dropped.
    ui.type("box lid");
    EXPECT_EQ(page->text, "torn\nbox");
    ui.click("reason/clearText");
    ui.click("notes");
    // Typed into an emptied control, so leftovers of the earlier text would show up in the
    // comparison.
    ui.type("call");
    EXPECT_EQ(page->text, "call");
}

TEST_F(Fields, ASuggestionIsTakenByPointerOrKeyboard)
{
    views.push({"SampleEntry", page});
    ui.click("batch");
    ui.clickText("C-7");
    EXPECT_EQ(ui.text("batch"), "C-7");

    ui.fill("batch", "B-1");
    // With no suggestion highlighted, Return submits the typed text as the action. After the arrow
    // keys the same key takes the highlighted suggestion instead.
    ui.press(Qt::Key_Return);
    EXPECT_EQ(page->action, "B-1");
    ui.press(Qt::Key_Down);
    ui.press(Qt::Key_Down);
    ui.press(Qt::Key_Return);
    EXPECT_EQ(ui.text("batch"), "B-12");
}

TEST_F(Fields, TheFilterFormStaysOpenUntilItsValuesAreValid)
{
    const std::vector<FilterSpecification> fields{{"from", "From", "2024-03-05 00:00:00.000", FilterType::Date},
                                                  {"name", "Name", "Sara"}};
    // The validator refuses one name, so the first Return leaves the form open with the message,
    // and editing the name removes it again.
    auto answer = showFilterForm(views, clock, fields, [](const FilterValues &values) {
        return values.at("name") == "x" ? ValidationError("Too short") : std::nullopt;
    });
    ui.waitForText("Tue, 05 Mar 2024");
    ui.fill("name", "x");
    ui.press(Qt::Key_Return);
    EXPECT_EQ(ui.text("errorMessage"), "Too short");
    ui.fill("name", " Omar");
    EXPECT_FALSE(ui.has("errorMessage"));

    ui.click("from/date");
    // Turning the wheels changes nothing in the form until they are confirmed: after cancel the
    // date is still the 5th.
    ui.controller<DateTimeWheels>().turn(DateTimeWheels::Day, 3);
    ui.click("cancel");
    EXPECT_TRUE(ui.shows("Tue, 05 Mar 2024"));

    ui.click("from/date");
    ui.controller<DateTimeWheels>().turn(DateTimeWheels::Day, 1);
    // This Return confirms the wheels only. The Enter below, sent once the new date is shown,
    // submits the form.
    ui.press(Qt::Key_Return);
    ui.waitForText("Wed, 06 Mar 2024");
    ui.press(Qt::Key_Enter);
    // The date is given back with a T between day and time, although it came in with a space, and
    // the name keeps its leading space.
    EXPECT_EQ(resultOf(std::move(answer)), (FilterValues{{"from", "2024-03-06T00:00:00.000"}, {"name", " Omar"}}));

    auto cleared = showFilterForm(views, clock, fields);
    ui.click("clearFilters");
    EXPECT_EQ(ui.text("name"), "");
    ui.click("done");
    // Cleared fields stay in the answer with empty values, which tells clearing apart from
    // dismissing, where there is no answer at all.
    EXPECT_EQ(resultOf(std::move(cleared)), (FilterValues{{"from", ""}, {"name", ""}}));

    auto dismissed = showFilterForm(views, clock, fields);
    ui.click("back");
    EXPECT_EQ(resultOf(std::move(dismissed)), std::nullopt);
}

TEST_F(Fields, TheActionButtonClosesAfterAnActionByItsOverlayAndByEscape)
{
    views.push({"SampleCheckout", page});
    const std::function<void()> ways[] = {[&] { ui.click("offers"); }, [&] { ui.click("fabOverlay"); },
                                          [&] { ui.press(Qt::Key_Escape); }};
    for (const auto &close : ways) {
        ui.click("fab");
        // The actions must react to input before the first way can click one of them.
        ui.waitFor([&] { return ui.property("offers", "interactive").toBool(); }, "the actions");
        close();
        ui.waitFor([&] { return !ui.has("offers"); }, "the actions to fold");
    }
    // The first way set this, and closing by the overlay or by Escape ran no other action.
    EXPECT_EQ(page->action, "offers");
    // Escape was used up by the open actions and did not close the page below them.
    EXPECT_FALSE(page->isClosed());
}

TEST_F(Fields, TheWarningAndTheRequestNumberIgnoreATapBesideThem)
{
    views.push({"SampleEntry", page});
    for (const bool closesShift : {true, false}) {
        auto answer = views.showDialog({"ClosingShiftWarningDialog", makeController<Controller>()});
        // A tap outside must neither close the dialog nor answer it, or the button clicked next
        // would be gone.
        ui.clickAt({5, 5});
        ui.click(closesShift ? "ok" : "cancel");
        EXPECT_EQ(resultOf(std::move(answer)), closesShift);
    }

    // The angle brackets would be lost if the number were treated as markup; the copied text must
    // keep them.
    auto shown = showMaterialRequestInfoDialog(views, prompts, desktop, "MR<7>");
    ui.clickAt({5, 5});
    ui.click("popupMessage");
    EXPECT_EQ(desktop.clipboardText, "MR<7>");
    ui.click("ok");
    resultOf(std::move(shown));
}
