/*
 * Pictures the kit's pages, dialogs and notices in both orientations and both languages, and
 * checks that dialog cards fit the window. Two sample pages are pushed first and stay underneath;
 * the dialogs then open over them one after another. Each passes through shootDialog, which closes
 * it again, so the order of the calls decides what a picture shows.
 */
#include "kit_fixture.h"

#include "core/localizations.h"
#include "kit/keyboard/shortcut_dialog.h"
#include "kit/pickers/date_time_wheels.h"
#include "kit/selectors/item_selector.h"
#include "kit/selectors/paged_item_selector.h"
#include "sample_page.h"

struct KitGallery : KitFixture, testing::WithParamInterface<std::tuple<Layout, const char *>>
{
    // Expects the dialog to be open already. Escape at the end clears it away, so that the next
    // lookup of dialogCard finds the new card and not this one.
    void shootDialog(const QString &name)
    {
        ui.shoot("kit-" + name);
        const QQuickItem *card = ui.item("dialogCard");
        // Both rectangles are compared in scene coordinates, so a card that is centred or shifted
        // is judged by where it really lies.
        EXPECT_TRUE(views.boundingRect().contains(card->mapRectToScene(card->boundingRect()))) << name.toStdString();
        EXPECT_GE(card->width(), 300) << name.toStdString();
        ui.press(Qt::Key_Escape);
    }
};

TEST_P(KitGallery, EverythingFitsTheWindow)
{
    ui.turn(std::get<Layout>(GetParam()));
    AppLocalizations::instance().setLanguage(std::get<1>(GetParam()));

    const auto form = makeController<SamplePage>(clock);
    views.push({"SampleForm", form});
    // Started before the picture is taken, so the button is seen at work and not at rest.
    form->submit.press();
    ui.fill("site", "shop.example");
    ui.fill("colour", "re");
    ui.shoot("kit-form");

    views.push({"SampleTiles", makeController<SamplePage>(clock)});
    // Markup in the message and nine lines of details test the card with awkward text and more
    // height.
    prompts.showErrorDialog("<b>Paracetamol</b>: " + valueOf("no_results"),
                            {.details = QString("at line 7\n").repeated(9)});
    shootDialog("error");
    prompts.confirm(valueOf("delete_selected_item"), valueOf("ok"), valueOf("cancel"));
    shootDialog("confirmation");
    prompts.showNoInternetConnectionPopup();
    shootDialog("no-internet");
    prompts.showFeatureNotSupportedPopup();
    shootDialog("not-supported");
    showShortcutDialog(views);
    shootDialog("shortcuts");
    // The rows range from fully filled in to a bare name, with an Arabic one between them; the
    // call after this one shows the list with no rows.
    showGenericSelector(views,
                        {{"Sara Ali", "+966 55 123 4567", true, true, true}, {"عمر سعيد", "", true}, {"Walk-in"}});
    shootDialog("selector");
    showGenericSelector(views, {});
    shootDialog("empty-selector");
    AppItemSelector::show(views, {valueOf("cash"), valueOf("prepayment"), valueOf("credit_facility")}, 1);
    shootDialog("simple-selector");
    // Fails without suspending, so the selector is pictured with its error instead of a list.
    const auto fail = [](SelectorQuery, PageRequest) -> Task<Result<std::vector<int>>> {
        co_return Result<std::vector<int>>(std::unexpected(valueOf("no_internet")));
    };
    const auto dismiss = [](FilterValues) -> Task<std::optional<FilterValues>> {
        co_return std::optional<FilterValues>();
    };
    showPagedItemSelector<int>(views, clock, {.fetch = fail, .editFilters = dismiss});
    shootDialog("paged-selector");
    showDateTimePicker(views, {.initial = clock.now(), .mode = DateTimePickerMode::DateAndTime});
    shootDialog("date-picker");

    prompts.showToast(valueOf("text_copied"));
    prompts.showTopToast(AppBotToastEnum::Success, valueOf("toggle_between_item_list_and_cart"));
    prompts.showSnackbar(valueOf("list_load_failed"), valueOf("no_internet"));
    ui.shoot("kit-notices");

    clock.advance(4s);
    // This has to come last: the sign-in journey expects a demanded update to ignore Escape, so
    // shootDialog leaves the card open.
    prompts.showForceUpdateDialog(valueOf("force_update"), std::nullopt);
    shootDialog("forced-update");
}

// Two layouts by two languages give four runs.
INSTANTIATE_TEST_SUITE_P(Shots, KitGallery,
                         testing::Combine(testing::Values(Layout::Portrait, Layout::Landscape),
                                          testing::Values("en", "ar")));
