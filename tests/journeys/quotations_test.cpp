/*
 * Takes quotations from the first scan to the saved document, against a sandbox server and a
 * temporary folder that stands in for the user's choice of file. A quotation is validated, which
 * gives it an id and allows its submission, and any change to the cart asks for another
 * validation. Further cases cover offers, CSV uploads, late or altered answers and the sizes of
 * the panels. The last one starts from a sale and loads a listed quotation into it.
 */
#include "core/files.h"
#include "core/localizations.h"
#include "screens/quotations/quotation_cubit.h"
#include "services/session/pos_session.h"
#include "support/app/quotation_journey.h"

#include <QTemporaryDir>

using namespace sandbox::sample;

namespace {

constexpr char validation[] = "validate_quotation";

struct Quotations : QuotationJourney
{
    Quotations() { layout = Layout::Landscape; }

    const POSCart &cart() { return session()->currentTransaction()->cart; }
    auto lastValidation() { return server.lastRequest(validation).json(); }

    // The two names differ where the application corrects the extension. The file can appear
    // before it is fully written, so it is read only once the application is idle.
    QByteArray saveAs(const QString &typedName, const QString &savedName)
    {
        machine.desktop.pickedPath = folder.filePath(typedName);
        ui().click("download");
        ui().waitFor([&] { return QFile::exists(folder.filePath(savedName)); }, savedName);
        waitUntilIdle();
        return readFile(folder.filePath(savedName)).value();
    }

    // Puts the header above the given rows. A failed write ends only this helper, before the
    // click, and the test itself goes on.
    void upload(const QByteArray &rows)
    {
        machine.desktop.pickedPath = folder.filePath("lines.csv");
        ASSERT_TRUE(writeFile(*machine.desktop.pickedPath, "item_code,quantity\n" + rows));
        ui().click("uploadCsv");
    }

    // Searches all visible texts joined together, so a fragment such as "GONE" is enough to
    // recognise the message.
    void dismiss(const QString &message)
    {
        ui().waitForView("ErrorDialog");
        ui().waitFor([&] { return ui().visibleTexts().join('\n').contains(message); }, message);
        ui().click("ok");
        waitUntilIdle();
    }

    // Deleted with the fixture, together with all that a test has saved in it.
    QTemporaryDir folder;
};

using QuotationsInBothLayouts = InVariants<Quotations>;
IN_BOTH_LAYOUTS(QuotationsInBothLayouts);

TEST_P(QuotationsInBothLayouts, IsValidatedSubmittedAndSavedAndTheNextIsAnother)
{
    // With this setting on, the second scan must still leave the quotation waiting for its own
    // validation, and the operation that validates sales must not be called.
    server.shop().set("validate_on_change", true);
    enterQuotation();
    scan(paracetamol);
    validateQuotation();
    EXPECT_TRUE(lastValidation()["quotation_id"].is_null());

    scan(ibuprofen);
    EXPECT_FALSE(quotation().canSubmit());
    // Paracetamol at 11.50 and ibuprofen at 23 make 34.50, before the server has seen the second
    // line.
    EXPECT_DOUBLE_EQ(cart().grandTotal(), 34.5);
    validateQuotation();
    // The second validation names the quotation and the rows that the first one created, so the
    // same quotation is updated.
    const std::string id = lastValidation()["quotation_id"];
    EXPECT_FALSE(lastValidation()["items"][0]["row_id"].is_null());

    server.refuse("submit_quotation", "Refused", "Not today");
    ui().click("submit");
    dismiss("Not today");
    submitQuotation();
    EXPECT_EQ(server.shop().sale(id).status, sandbox::Sale::Status::Submitted);
    EXPECT_FALSE(sale().rules()->canAddItems());
    EXPECT_FALSE(quotation().canSubmit());
    EXPECT_TRUE(server.requests("create_update_validate_draft_invoice").empty());

    // No kind of file has been chosen yet, and the download then gives the workbook.
    machine.desktop.pickedPath = folder.filePath("unchosen");
    quotation().exporter()->downloadSubmittedQuotation();
    ui().waitFor([&] { return QFile::exists(folder.filePath("unchosen.xlsx")); }, "the workbook");
    waitUntilIdle();
    if (isLandscape())
        ui().click("export");
    ui().click("pdf");
    // A wrong extension is replaced, and a missing one is added below. The first bytes tell the
    // kinds apart: a workbook is a ZIP archive, which begins with PK.
    EXPECT_TRUE(saveAs("offer.txt", "offer.pdf").startsWith("%PDF"));
    ui().click("excel");
    EXPECT_TRUE(saveAs("offer", "offer.xlsx").startsWith("PK"));
    // The workbook from before the choice, the PDF and the second workbook, with nothing left
    // under the typed names.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3);

    isLandscape() ? ui().click("newSale") : ui().press(Qt::Key_F5);
    ui().click("ok");
    ui().waitFor([this] { return cart().isEmpty(); }, "an empty cart");
    waitUntilIdle();
    scan(metformin);
    validateQuotation();
    // The emptied cart starts a quotation of its own, so the earlier id must not be sent.
    EXPECT_TRUE(lastValidation()["quotation_id"].is_null());
}

TEST_F(Quotations, ThePhoneLayoutAddsALoneResultAndSavesNoOutdatedDocument)
{
    layout = Layout::Portrait;
    enterQuotation();
    scan(paracetamol);
    validateQuotation();

    ui().click("autoAdd");
    ui().fill("itemSearch", ibuprofen);
    // Lets the pause after typing pass. The only match is then added without a click.
    machine.clock.advance(500ms);
    ui().waitFor([this] { return cart().lineCount() == 2; }, "the only result");

    // The added line has made the validated document outdated. The download is refused before a
    // file name is even suggested.
    ui().click("pdf");
    ui().click("download");
    ui().waitForText(valueOf("quotation_not_validated"));
    EXPECT_TRUE(machine.desktop.suggestedNames.empty());
}

TEST_F(Quotations, TheServersDiscountsAndLimitsComeBackOnTheCart)
{
    enterQuotation();
    scan(paracetamol);
    // The signs are turned round on purpose: the cart must take the size of each number and drop
    // the sign. The total fits the discount, as 11.50 less 5% is 10.925, or 10.93 when rounded.
    server.editData(validation, [](auto &data) {
        data["items"][0]["max_discount_percent"] = -7.0;
        data["additional_discount_percent"] = -5.0;
        data["grand_total"] = -10.93;
    });
    validateQuotation();
    EXPECT_EQ(cart().lines()[0]->maxAllowedDiscountPercent, 7);
    EXPECT_EQ(cart().discountPercent(), 5);
    EXPECT_DOUBLE_EQ(cart().grandTotal(), 10.93);
}

TEST_F(Quotations, AnOfferAddsItsLineUntilTheCartChanges)
{
    enterQuotation();
    scan(sunscreen);
    validateQuotation();
    ui().click("showOffers");
    ui().click("offer[0]");
    ui().click("applyOffer");
    ui().waitFor([this] { return cart().lineCount() == 2 && quotation().canSubmit(); }, "the gift");
    EXPECT_EQ(cart().lines()[1]->id, lipBalm);
    EXPECT_TRUE(cart().lines()[1]->isOfferLine);
    // The gift adds nothing to the total of 69. One more of the first item makes it 138 and takes
    // the gift away, since the offer was granted for the earlier cart.
    EXPECT_DOUBLE_EQ(cart().grandTotal(), 69);

    ui().click("cartLine[0]/plus");
    ui().waitFor([this] { return cart().lineCount() == 1; }, "the gift to go");
    EXPECT_DOUBLE_EQ(cart().grandTotal(), 138);
}

TEST_F(Quotations, AnUnknownOfferItemLeavesTheCartUnvalidated)
{
    enterQuotation();
    scan(paracetamol);
    server.editData(validation, [](auto &data) {
        // A copy, so the new code goes to the added line alone and the original item stays known.
        auto gift = data["items"][0];
        gift["item_code"] = "GONE";
        // The quantity of the known line would show if part of the answer were applied. It stays
        // 1, so an answer with an unknown item is refused as a whole.
        data["items"][0]["quantity"] = 9.0;
        data["items"].push_back(gift);
    });
    ui().click("validate");
    dismiss("GONE");
    EXPECT_EQ(cart().cartLinesTotalQty(), 1);
    EXPECT_FALSE(quotation().canSubmit());
}

TEST_F(Quotations, ALateAnswerGivesOnlyItsId)
{
    enterQuotation();
    scan(paracetamol);
    server.hold(validation);
    ui().click("validate");
    ui().waitFor([this] { return server.heldCount(validation) == 1; }, "the request");
    // Changes the cart while the answer is on its way. The answer must not remove the new line or
    // allow a submission.
    scan(ibuprofen);
    server.release(validation);
    waitUntilIdle();
    EXPECT_EQ(cart().lineCount(), 2);
    EXPECT_FALSE(quotation().canSubmit());

    server.clearFaults();
    validateQuotation();
    // The id came with the late answer, and the next validation sends it, so no second quotation
    // is begun.
    EXPECT_FALSE(lastValidation()["quotation_id"].is_null());
}

TEST_F(Quotations, ACsvFileReplacesTheLinesUnmerged)
{
    enterQuotation();
    // Here the picked path is a folder, and the template is saved in it under its own name.
    machine.desktop.pickedPath = folder.path();
    ui().click("downloadTemplate");
    ui().waitFor([this] { return QFile::exists(folder.filePath("quotation_template.csv")); }, "the template");
    waitUntilIdle();

    // An upload is validated at once, so an unknown item in the answer fails it and the cart stays
    // empty.
    server.editData(validation, [](auto &data) { data["items"][0]["item_code"] = "GONE"; });
    upload("MED-001,1\n");
    dismiss("(GONE) not found!");
    EXPECT_TRUE(cart().isEmpty());

    scan(metformin);
    // The cart has a line now, so the upload asks first. Cancel keeps that line, and agreeing
    // replaces it. The two rows of MED-001 stay apart: 2 and 3 at 11.50 and one at 23 make 80.50.
    upload("MED-001,2\nMED-001,3\nMED-002,1\n");
    ui().click("cancel");
    EXPECT_EQ(cart().lineCount(), 1);
    ui().click("uploadCsv");
    ui().click("ok");
    ui().waitFor([this] { return cart().lineCount() == 3; }, "the file's lines");
    // The replaced lines are sent as a new quotation, without an id.
    EXPECT_TRUE(lastValidation()["quotation_id"].is_null());
    EXPECT_DOUBLE_EQ(cart().grandTotal(), 80.5);
    submitQuotation();
}

TEST_F(Quotations, ADataUriIsSavedWithoutARequestAndADamagedOneIsNot)
{
    enterQuotation();
    scan(paracetamol);
    // The answer carries the documents themselves in place of something to fetch. The first holds
    // bytes that are not text and must arrive unchanged, and the second is not valid Base64.
    server.editData(validation, [](auto &data) {
        data["pdf"] = "data:application/pdf;base64,JVBERv/+/w==";
        data["excel"] = "data:application/zip;base64,@@@";
    });
    validateQuotation();
    ui().click("export");
    ui().click("pdf");
    EXPECT_EQ(saveAs("a.pdf", "a.pdf"), "%PDF\xff\xfe\xff");
    ui().click("excel");
    ui().click("download");
    ui().waitForText(valueOf("quotation_file_unreadable"));
    EXPECT_FALSE(QFile::exists(folder.filePath("a.xlsx")));
    EXPECT_TRUE(server.requests("download_document").empty());

    // Any change to the cart closes the export, as its documents no longer match.
    scan(paracetamol);
    EXPECT_FALSE(quotation().exporter()->isOpen());
}

TEST_P(QuotationsInBothLayouts, TheBoxOfFileKindsIsOverAThirdOfTheWindowHighInLandscapeAndAChoiceHighInPortrait)
{
    enterQuotation();
    scan(paracetamol);
    validateQuotation();
    if (isLandscape())
        ui().click("export");
    const QQuickItem *box = ui().item("downloadMethods");
    // In landscape 35% of the 768 high window is 268.8.
    EXPECT_DOUBLE_EQ(box->height(), isLandscape() ? 0.35 * 768 : 66);
    // The box and the choices have different parents, so their edges are compared in the
    // coordinates of the scene.
    const qreal boxBottom = box->mapToScene({0, box->height()}).y();
    for (const QString &choice : {"pdf", "excel"}) {
        const QQuickItem *item = ui().item(choice);
        EXPECT_LE(item->mapToScene({0, item->height()}).y(), boxBottom) << choice.toStdString();
    }
    // Under the box, the download button of the landscape panel.
    if (isLandscape())
        EXPECT_GE(ui().item("download")->mapToScene({0, 0}).y(), boxBottom);
}

TEST_F(Quotations, BothLandscapeScreensKeepTheirPanelsWideAndScrollSidewaysInANarrowWindow)
{
    const auto widthOf = [this](const QString &name) { return ui().item(name)->width(); };
    // The least that its row may squeeze the customer selector to, which the row's layout keeps beside the item.
    const auto leastWidthOf = [this](const QString &name) {
        const QList<QObject *> attached = ui().item(name)->children();
        const auto layout = std::ranges::find_if(
            attached, [](const QObject *object) { return object->inherits("QQuickLayoutAttached"); });
        // Zero when the item has no layout settings, which then fails the check of the least
        // width.
        return layout == attached.end() ? 0.0 : (*layout)->property("minimumWidth").toReal();
    };
    const QList<QString> routes{Routes::newQuotation, Routes::sales};
    for (const QString &route : routes) {
        SCOPED_TRACE(route.toStdString());
        enter(route);
        ui().waitUntilBuilt();
        // The first route leaves the window at 1024, so the landscape size has to be restored
        // before the wide panels are measured.
        ui().turn(Layout::Landscape);
        // 30% of 1366 is 409.8, which the panel rounds to 410. The main panel takes the other 956.
        ui().waitFor([&] { return widthOf("sidePanel") == 410; }, "a side panel of 30%");
        EXPECT_EQ(widthOf("mainPanel"), 1366 - 410);
        EXPECT_NEAR(widthOf("customerSelector"), 0.3 * 1366, 0.5);
        EXPECT_DOUBLE_EQ(leastWidthOf("customerSelector"), 0.2 * 1366);
        EXPECT_FALSE(ui().property("panels", "interactive").toBool());

        // 30% of 1024 would be about 307, but the side panel keeps at least 400 and the main panel
        // 710. Together they need 1110, more than the window has, so the row starts to scroll.
        ui().resize({1024, 768});
        ui().waitFor([&] { return widthOf("mainPanel") == 710; }, "the main panel at its least");
        EXPECT_EQ(widthOf("sidePanel"), 400);
        EXPECT_NEAR(widthOf("customerSelector"), 0.3 * 1024, 0.5);
        EXPECT_DOUBLE_EQ(leastWidthOf("customerSelector"), 0.2 * 1024);
        EXPECT_TRUE(ui().property("panels", "interactive").toBool());
        EXPECT_EQ(ui().property("panels", "contentWidth").toReal(), 1110);
    }
}

TEST_F(Quotations, OnlyTheQuotationSetsItsItemSearchApartAndFadesFurtherWhileTheServerWorks)
{
    // How much of the window shows through the item, after what its ancestors take.
    const auto shownOpacity = [](const QQuickItem *item) {
        // Opacity multiplies down the tree, so a faded ancestor dims the item even when its own
        // opacity is 1.
        qreal opacity = 1;
        for (; item; item = item->parentItem())
            opacity *= item->opacity();
        return opacity;
    };
    // The margins are left, top, right and bottom. The quotation's search is 668 high, 10 below
    // the top of a panel of 712, which leaves 34 under it. The sale has no margins, so its search
    // fills the panel.
    const struct
    {
        QString route;
        QString operation;
        QMarginsF searchMargins;
        qreal busyOpacity;
    } screens[] = {{Routes::newQuotation, validation, {20, 10, 20, 712 - 10 - (768 - 100)}, 0.4},
                   {Routes::sales, "create_update_validate_draft_invoice", {}, 0.5}};
    for (const auto &screen : screens) {
        SCOPED_TRACE(screen.route.toStdString());
        enter(screen.route);
        ui().waitUntilBuilt();
        const QQuickItem *search = ui().item("itemSearchPanel");
        const QQuickItem *panel = search->parentItem();
        EXPECT_EQ(panel->height(), 768 - 56);
        EXPECT_EQ(QRectF(QPointF(), panel->size()) - screen.searchMargins,
                  search->mapRectToItem(panel, search->boundingRect()));

        machine.scanner.scan(paracetamol);
        ui().item("cartLine");
        // Without the hold the busy state could be over before the opacity is measured.
        server.hold(screen.operation);
        ui().click("validate");
        ui().item("saleBusy");
        EXPECT_DOUBLE_EQ(shownOpacity(ui().item("panels")), screen.busyOpacity);
        server.release(screen.operation);
        ui().waitFor([this] { return !ui().has("saleBusy"); }, "the validation");
        server.clearFaults();
    }
}

using ListedQuotations = InVariants<SalesJourney>;
IN_BOTH_LAYOUTS(ListedQuotations);

TEST_P(ListedQuotations, OneIsSavedAndLoadedIntoASale)
{
    // Must be set before the sales screen is entered.
    till.profile = salesDesk;
    enterSales();
    scan(paracetamol);
    // Asks for the transaction at each use, so the checks do not go on reading one from before the
    // quotation was loaded.
    const auto current = [this] { return session()->currentTransaction(); };

    // A quotation that cannot be fetched leaves the sale with its one line.
    server.refuse("get_quotation_details", "Refused", "Not yours");
    clickAction("quotations");
    ui().click("quotationCard[0]");
    ui().click("ok");
    waitUntilIdle();
    EXPECT_EQ(current()->cart.lineCount(), 1);

    clickAction("quotations");
    ui().fill("documentSearch", quotation);
    ui().press(Qt::Key_Return);
    machine.clock.advance(std::chrono::seconds(1));
    ui().waitFor([this] { return ui().count("quotationCard") == 1; }, "the one that was searched for");
    const QTemporaryDir folder;
    machine.desktop.pickedPath = folder.filePath("listed.xlsx");
    // Saves the workbook straight from the card, without loading the quotation into the sale.
    ui().click("quotationCard[0]/excel");
    ui().waitFor([this] { return QFile::exists(*machine.desktop.pickedPath); }, "the workbook");
    EXPECT_EQ(machine.desktop.suggestedNames, QStringList{"QTN-00001.xlsx"});

    ui().click("quotationCard[0]");
    ui().waitFor([&] { return current()->cart.lineCount() == 2; }, "the quotation's lines");
    waitUntilIdle();
    EXPECT_EQ(current()->selectedCustomerId(), companyCustomer);
    // The customer comes from the quotation and is fixed until the sale is cleared.
    EXPECT_FALSE(sale().rules()->canChangeCustomer());
    EXPECT_EQ(sale().context().cashier().saleType, SalesTransactionType::Cash);
    validate();
    // Equal totals show that the paracetamol scanned earlier was replaced and not added to the
    // quotation's lines.
    EXPECT_DOUBLE_EQ(current()->cart.grandTotal(), server.shop().sale(quotation).grandTotal);

    clearSale();
    ui().waitFor([this] { return sale().rules()->canChangeCustomer(); }, "a free choice of customer");
}

} // namespace
