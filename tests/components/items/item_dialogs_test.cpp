/*
 * Opens the dialogs that an item list leads to and checks what each one shows and what it does to
 * the cart. A test starts a dialog through the list's actions, takes its controller from the top
 * of the navigator, waits for its rows and then acts on them by row number. The cart is compared
 * as texts such as "MED-004 x3", after settle() has let pending work finish. The last two tests
 * need no session and check plain functions and values.
 */
#include "sample_counter.h"

#include "components/items/alternatives/item_alternatives_controller.h"
#include "components/items/details/pharmacy_details.h"
#include "components/items/offers/items_offers_cubit.h"
#include "components/items/variants/item_variants_cubit.h"
#include "core/text.h"
#include "services/sale/pos_transaction_manager.h"

namespace {

using namespace sandbox::sample;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the "value" text of each field map and drops the rest, so a comparison covers the values
// and their order but not their labels.
QStringList valuesOf(const QVariantList &fields)
{
    return mapTexts(fields, [](const QVariant &field) { return field.toMap()["value"].toString(); });
}

using ItemDialogsTest = CounterTest;

TEST_F(ItemDialogsTest, AlternativesKeepTheirOrderAndOnlyThoseInStockCanBeAdded)
{
    // With two already in the cart, a later add has to raise this line, not start a second one.
    addLine(codeine, 2);
    POSItem wanted = item(paracetamol);
    // "UNKNOWN" must drop out and the other three keep this order, so rows 0, 1 and 2 below are
    // naproxen, pressureCheck and codeine.
    wanted.alternatives = {naproxen, "UNKNOWN", pressureCheck, codeine};
    list.actions().showAlternatives(wanted);
    const auto picker = navigator.top<ItemAlternativesController>();

    // The first tab is still loading.
    picker->showType(ItemAlternativesController::RelatedItemType::Equivalent);
    // The rows have to belong to the type chosen last, although the earlier tab's request was
    // pending when it was chosen.
    waitForPage(picker->related());
    EXPECT_THAT(column(picker->related(), "itemId"), ElementsAre("MED-007"));
    picker->showType(ItemAlternativesController::RelatedItemType::Alternative);
    waitForPage(picker->related());
    EXPECT_THAT(column(picker->related(), "itemId"), ElementsAre(naproxen, pressureCheck, codeine));
    EXPECT_THAT(column(picker->related(), "canAdd"), ElementsAre("false", "false", "true"));

    // Neither the sold-out item nor the service, of which there is none either.
    picker->add(0, true);
    picker->add(1, true);
    // Row 2 can be added, but this picker was opened without a function that replaces a cart line,
    // so replace() must do nothing.
    picker->replace(2, true);
    EXPECT_FALSE(picker->isBusy() || picker->isClosed());

    // The landscape pop-up waits for the supervisor that the third one needs, and takes no second press meanwhile.
    rights.approves = true;
    picker->add(2, true);
    picker->add(2, true);
    EXPECT_TRUE(picker->isBusy());
    EXPECT_FALSE(picker->isClosed());
    settle();
    EXPECT_TRUE(picker->isClosed());
    // One code asked and one unit added, 2 + 1 = 3, show that the second press was dropped; had it
    // counted, the line would be x4.
    EXPECT_EQ(rights.codesAsked, 1);
    EXPECT_THAT(counter->lines(), ElementsAre("MED-004 x3"));
}

TEST_F(ItemDialogsTest, AnAlternativeReplacesItsCartLineAndThePortraitSheetMakesWayAtOnce)
{
    const CartLinePtr line = addLine(naproxen);
    // The picker calls this function with the chosen item. It captures the line by reference, so
    // the line has to live until settle() has run the replacement.
    list.actions().showAlternatives(*line, [&](POSItem other) { return counter->cart->replaceCartLine(line, other); });
    const auto picker = navigator.top<ItemAlternativesController>();
    waitForPage(picker->related());
    picker->replace(0, false);
    // Checked before settle(): with false as the second argument the picker closes without waiting
    // for the cart, whereas with true it stays busy until the item is in.
    EXPECT_TRUE(picker->isClosed());
    settle();
    EXPECT_THAT(counter->lines(), ElementsAre("MED-002 x1"));
}

TEST_F(ItemDialogsTest, VariantsAreNarrowedByWhatTheFieldsShowAndAddedInTickingOrder)
{
    list.showVariants();
    const auto picker = navigator.top<ItemVariantsCubit>();
    // The templates arrive later than the dialog, and choose() would look up -1 in an empty list.
    waitUntil([&] { return !picker->templateTitles().isEmpty(); });
    // Waits on every call, so that the rows read belong to the latest filter or template.
    const auto variants = [&] {
        waitForPage(picker->variants());
        return column(picker->variants(), "title");
    };
    const auto choose = [&](const char *title) {
        picker->updateSelectedTemplate(int(picker->templateTitles().indexOf(title)));
    };
    const auto attribute = [&](const char *name) { return int(column(picker->attributes(), "name").indexOf(name)); };

    choose("Baby nappies");
    EXPECT_EQ(variants().size(), 6);
    // Ticks rows 5, 0 and 1, then unticks 0, which leaves 5 before 1. The cart has to follow that
    // order and not the order of the rows.
    picker->toggleItem(5);
    picker->toggleItem(0);
    picker->toggleItem(1);
    picker->toggleItem(0);

    picker->editFilterValue(attribute("Size"), "M");
    clock.advance(200ms);
    // This edit comes 200 ms after the first, so both filters are still to be applied when the 500
    // ms begin. No variant has a count of exactly 6, and 60 must not match it.
    picker->editFilterValue(attribute("Count"), "6");
    clock.advance(500ms);
    EXPECT_THAT(variants(), IsEmpty());
    picker->removeFilterValue(attribute("Count"));
    // Choosing the template that is already shown keeps the size filter, so the two M variants
    // remain.
    choose("Baby nappies");
    EXPECT_THAT(variants(), ElementsAre("Baby nappies M / 30", "Baby nappies M / 60"));

    choose("Compression socks");
    EXPECT_EQ(variants().size(), 4);
    // The ticks made under the other template are still held: accept() adds those two and this
    // one.
    picker->toggleItem(0);
    picker->accept();
    settle();
    EXPECT_THAT(counter->lines(), ElementsAre("NAPPY-S-60 x1", "NAPPY-L-60 x1", "SOCK-L-Beige x1"));
}

TEST_F(ItemDialogsTest, AnItemsOffersComeFromTheServerAndCanBeRetried)
{
    // The refusal is used up by the first request, which is why the retry further down gets rows.
    server.refuse("get_offer_by_item", "Busy", "Try again later");
    list.actions().showOffers(item(vitaminC));
    PagedList *offers = navigator.top<ItemsOffersCubit>()->offers();
    waitForPage(offers);
    EXPECT_EQ(offers->error(), "Try again later");

    offers->retry();
    waitForPage(offers);
    EXPECT_THAT(valuesOf(offers->value(0, "fields").toList()),
                testing::IsSupersetOf({QString("2.0"), isolated("20.0%"), QString("46.00")}));
}

TEST_F(ItemDialogsTest, ATickedOfferIsAppliedByTheServer)
{
    addLine(vitaminC, 2);
    // Sends the cart to the server and keeps the invoice id from the reply, so that a second call
    // validates the same invoice. The offers in the reply go to the offer service, which feeds the
    // controller below; nothing can be ticked before the first call.
    const auto validate = [this] {
        const auto reply = resultOf(POSTransactionManager(session).validateTransaction(
            sale().cart, {.customerId = sale().selectedCustomerId(), .invoiceId = sale().invoiceId}));
        sale().invoiceId = reply.value().data.invoiceId;
        counter->offerService->updateAvailableOffers(reply->data.offers);
    };
    SaleOffersController &offers = counter->offers;
    int requests = 0;
    QObject::connect(&offers, &SaleOffersController::applyRequested, [&] { ++requests; });

    validate();
    offers.apply();
    // Nothing is ticked yet, so apply() asks for nothing.
    EXPECT_EQ(requests, 0);
    offers.toggle(int(column(offers.offers(), "name").indexOf("OFFER-VITC")));
    // A tick alone does not count as applied. The count rises only when a later validation brings
    // the server's word for it.
    EXPECT_EQ(offers.appliedCount(), 0);
    offers.apply();
    EXPECT_EQ(requests, 1);

    // Dereferences the invoice id, which the first validate() has set.
    EXPECT_THAT(resultOf(counter->offerService->updateOfferStatus(sale().invoiceId->value())), IsEmpty());
    validate();
    EXPECT_EQ(offers.appliedCount(), 1);
}

TEST(OfferCard, ShowsOnlyTheValuesThatSaySomething)
{
    // 10 percent of 50 is 5, so the price left is 45.00. Without a price, as in the next line,
    // only the percentage can be shown.
    EXPECT_THAT(valuesOf(offerFields({.discountPercentage = 10}, 50)), ElementsAre(isolated("10.0%"), "45.00"));
    EXPECT_THAT(valuesOf(offerFields({.discountPercentage = 10})), ElementsAre(isolated("10.0%")));
    // The whole price is taken off, and the resulting zero is left out.
    EXPECT_THAT(valuesOf(offerFields({.discountPercentage = 100}, 50)), ElementsAre(isolated("100.0%")));
    // A minimum of 0 sets no limit and is left out; the maximum of 3 stays.
    EXPECT_THAT(valuesOf(offerFields({.minimumQuantity = 0, .maximumQuantity = 3})), ElementsAre("3.0"));
}

TEST(PharmacyDetails, TheDescriptionRefersToNothing)
{
    // The image and the link tags go, but the bold text inside the link stays. A description alone
    // yields no fields.
    const PharmacyDetails details({.description = R"(<img src="file:///a.png"><a href="http://a"><b>Dose</b></a>)"});
    EXPECT_EQ(details.description(), "<b>Dose</b>");
    EXPECT_THAT(details.fields(), IsEmpty());
}

} // namespace
