/*
 * Pictures the sales screen through whole sales: from scanning to the receipt, with offers that
 * are reset and a refused submission, with a held and an offline sale, and with a database that
 * cannot be read. The helpers of the journey drive the sale, while the tests prepare faults just
 * before the step that should meet them. In landscape the offline test also leaves a receipt and a
 * copy of the database beside the pictures.
 */
#include "app/composition.h"
#include "components/sale/sales_transaction_controller.h"
#include "core/files.h"
#include "support/app/sales_journey.h"
#include "support/storage/test_database.h"

#include <QDir>

using namespace sandbox::sample;

using SalesShots = InVariants<SalesJourney>;
IN_EVERY_VARIANT(SalesShots);

TEST_P(SalesShots, FromScanToReceipt)
{
    enterSales();
    ui().item("itemCard");
    ui().shoot("sales-empty");

    for (const char *code : {paracetamol, paracetamol, ibuprofen, vitaminC, vitaminC, metformin})
        scan(code);
    validate();
    if (!isLandscape())
        ui().click("grandTotal");
    ui().shoot("sales-cart");

    ui().click("cartLine[1]/unitPrice");
    ui().shoot("sales-line");
    ui().press(isLandscape() ? Qt::CTRL | Qt::Key_Escape : Qt::Key_Escape);

    clickAction("showOffers");
    ui().shoot("sales-offers");
    isLandscape() ? ui().click("closeOffers") : ui().press(Qt::Key_Escape);
    // Only the landscape table has a column for the offers of each line.
    if (isLandscape()) {
        ui().click("cartLine[2]/lineOffers");
        ui().item("offer");
        ui().shoot("sales-line-offers");
        ui().press(Qt::Key_Escape);
    }

    startPayment();
    // Splits the payment over two methods, 100 on the second and 81 on the first.
    pay(1, "100");
    pay(0, "81");
    ui().shoot("sales-payment");

    submit();
    ui().shoot("sales-submitted");
}

TEST_P(SalesShots, OfferResetDueDateAndRefusal)
{
    enterSales();
    scan(vitaminC);
    scan(vitaminC);
    validate();
    if (!isLandscape()) {
        ui().click("fab");
        ui().shoot("sales-actions");
        ui().press(Qt::Key_Escape);
    }
    // Applies an offer through the controller, without its dialog. The item scanned afterwards
    // changes a cart that already has its offer, which brings up the popup.
    sale().offers()->toggle(0);
    sale().offers()->apply();
    waitUntilIdle();
    scan(paracetamol);
    ui().waitForView("ResettingOffersPopup");
    ui().shoot("sales-offers-reset");
    ui().click("ok");

    validate();
    startPayment();
    ui().click("dueDate");
    ui().shoot("sales-due-date");
    ui().press(Qt::Key_Escape);

    pay();
    // Refused only from here on, so that the validation and the payment before it go through.
    server.refuse("create_update_validate_draft_invoice", "ValidationError", "Try later");
    pressCreate();
    ui().waitForText("Try later");
    ui().press(Qt::Key_Escape);
    waitUntilIdle();
    ui().shoot("sales-refused");
}

TEST_P(SalesShots, HeldAndOffline)
{
    enterSales();
    scan(ibuprofen);
    ui().click("hold");
    ui().click("ok");
    waitUntilIdle();
    clickAction("heldSales");
    ui().item("heldSale");
    ui().shoot("sales-held");
    ui().press(Qt::Key_Escape);

    toggleOnline();
    // Cut off before the sale, so that it stays on the device and is marked as unsynced.
    unplug();
    sell({paracetamol, "TH-1001"});
    ui().item("unsynced");
    ui().shoot("sales-offline");

    if (isLandscape()) {
        const QString directory = WindowDriver::shotsDirectory();
        const QString language = GetParam().languageCode;
        // Takes the document printed last, which is there because the sale above has just been
        // made.
        EXPECT_TRUE(writeFile(directory + "/receipt-" + language + ".pdf", machine.printing.documents.back()));
        // The app has to close its database before the file is copied. With a write-ahead log,
        // recent changes may still lie in a second file that the copy would miss.
        quit();
        const QDir data(machine.directories.applicationSupport);
        const QString copy = directory + "/sales-" + language + ".db";
        // QFile::copy does not overwrite, so a copy from an earlier run has to go first.
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(data.filePath(data.entryList({"POS-*.db"}).value(0)), copy));
    }
}

TEST_P(SalesShots, LoadFailed)
{
    launchAtTill();
    // Renames a table that loading a sale needs. This comes after the launch, which needs a
    // working database, and before the sales screen, which then fails to load.
    DatabaseProbe(app().pos.manager()->dbController().database())
        .execute("ALTER TABLE POSSalesPersonEntity RENAME TO Unreadable");
    enter(Routes::sales);
    ui().waitForText(valueOf("sale_load_failed"));
    ui().shoot("sales-load-failed");
}
