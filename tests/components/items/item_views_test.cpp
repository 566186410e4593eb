#include "sample_counter.h"

#include "core/localizations.h"
#include "kit/prompts/window_prompts.h"
#include "support/window/window_driver.h"

namespace {

using namespace sandbox::sample;
using testing::ElementsAre;

// The till's session, with its dialogs in a real window.
struct ItemViews : SessionTest
{
    KitWindow window;
    WindowPrompts windowPrompts{window, clock, machine.desktop, machine.desktop};
    WindowDriver ui{window, Layout::Landscape};
    TestRights rights{*this};
    std::shared_ptr<SampleCounter> counter;

    void open()
    {
        const POSContext context({application, databases, calls, api, monitor, uploadLock, events, clock,
                                  machine.desktop, windowPrompts, window.views()});
        session = resultOf(POSSession::create(context, session->openShift())).value();
        sale().initFromProfile(session->profileData());
        counter = makeController<SampleCounter>(session, machine, rights.checker);
        window.views().push({"SampleCounter", counter});
        ui.item("itemCard");
    }

    void searchFor(const QString &text)
    {
        ui.fill("itemSearch", text);
        ui.press(Qt::Key_Return);
        clock.advance(200ms);
        ui.item("itemCard");
    }

    void waitForLines(const QStringList &lines)
    {
        ui.waitFor([&] { return counter->lines() == lines; }, lines.join(", "));
    }

    void TearDown() override
    {
        window.views().closeAll();
        counter.reset();
        settle();
    }
};

TEST_F(ItemViews, TheKeyboardGoesFromTheSearchToTheCart)
{
    open();
    searchFor("Paracetamol");
    ui.press(Qt::Key_Down);
    ui.press(Qt::Key_Right);
    ui.press(Qt::Key_Return);
    waitForLines({"MED-008 x1"});

    ui.click("listView");
    ui.click("itemSearch");
    ui.press(Qt::Key_Down);
    ui.press(Qt::Key_Return);
    waitForLines({"MED-008 x1", "MED-001 x1"});

    ui.click("searchSuffix");
    EXPECT_EQ(ui.text("itemSearch"), "");
    ui.item("itemRow[5]");
}

TEST_F(ItemViews, ASoldOutCardIgnoresAPressButLeadsToItsAlternatives)
{
    editProfile([](POSProfileData &profile) { profile.hideUnavailableItems = true; });
    open();
    searchFor(naproxen);
    ui.click("itemCard");
    ui.click("itemCard/alternatives");
    ui.click("relatedItem[1]/details");
    ui.click("itemCode");
    EXPECT_EQ(machine.desktop.clipboardText, paracetamol);
    ui.click("addToCart");
    waitForLines({"MED-001 x1"});
    ui.item("itemCard");
}

TEST_F(ItemViews, TheStockDialogsOpenForTheItem)
{
    open();
    searchFor(ibuprofen);
    const auto opensDialog = [this](const char *button) {
        ui.click(button);
        ui.item("dialogCard");
        ui.press(Qt::Key_Escape);
    };
    opensDialog("itemCard/stock");
    ui.click("itemCard/details");
    opensDialog("pickingLocation");
    opensDialog("lossOfSales");
    ui.click("closeDetails");
    ui.item("itemCard");
}

struct ItemGallery : ItemViews, testing::WithParamInterface<std::tuple<Layout, const char *>>
{};

TEST_P(ItemGallery, EveryViewIsDrawn)
{
    const auto [layout, language] = GetParam();
    ui.turn(layout);
    AppLocalizations::instance().setLanguage(language);
    open();
    searchFor("CARE-");
    ui.shoot("items-list");

    ui.click("itemCard[0]/offers");
    ui.item("offer");
    ui.shoot("items-offers");
    ui.press(Qt::Key_Escape);

    if (layout == Layout::Landscape) {
        ui.click("listView");
        ui.shoot("items-all");
        ui.click("gridView");
    } else {
        ui.click("seeAll");
        ui.item("itemCard[4]");
        ui.shoot("items-all");
        ui.press(Qt::Key_Escape);
    }

    ui.click("advancedSearch");
    ui.fill("title", "Paracetamol");
    ui.shoot("items-advanced");
    ui.click("applyFilters");
    ui.waitForText(paracetamol);
    ui.click("itemCard[0]/details");
    ui.shoot("items-details");
    if (layout == Layout::Landscape) {
        ui.click("description");
        ui.shoot("items-pharmacy");
        ui.press(Qt::Key_Escape);
    }
    ui.click("addToCart");
    waitForLines({"MED-001 x1"});
    clock.advance(5s);

    counter->list.actions().showAlternatives(item(naproxen), [this](POSItem other) {
        return counter->cart->replaceCartLine(sale().cart.lines().front(), other);
    });
    ui.item("relatedItem[2]");
    ui.shoot("items-alternatives");
    ui.click("relatedItem[0]/replace");
    waitForLines({"MED-002 x1"});
    clock.advance(5s);

    ui.click("variants");
    ui.click("template/choice");
    ui.press(Qt::Key_Return);
    ui.click("attribute[0]/choice");
    ui.press(Qt::Key_Return);
    ui.click("variant[1]");
    ui.shoot("items-variants");
    ui.click("save");
    waitForLines({"MED-002 x1", "NAPPY-M-30 x1"});
    clock.advance(5s);

    counter->offerService->updateAvailableOffers(
        {{.name = "OFFER-VITC", .title = "20% off vitamin C", .discountPercentage = 20, .minimumQuantity = 2},
         {.name = "OFFER-BASKET",
          .title = "5% off large baskets",
          .description = "On every sale of 500 or more, but for medicines and for what is on offer already",
          .minimumAmount = 500,
          .validTo = "2030-12-31"}});
    if (layout == Layout::Landscape)
        counter->offers.toggleShowOffers();
    else
        counter->offers.showSheet();
    ui.click("offer[0]");
    ui.shoot("items-sale-offers");
    ui.click("applyOffer");
    EXPECT_THAT(mapTexts(counter->offerService->getAppliedOffers(), &Offer::name), ElementsAre("OFFER-VITC"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ItemGallery,
                         testing::Combine(testing::Values(Layout::Portrait, Layout::Landscape),
                                          testing::Values("en", "ar")));

} // namespace
