/*
 * Opens the scanner sheet directly over the launched app, with a callback that ignores what is
 * scanned, and pictures it.
 */
#include "app/composition.h"
#include "components/scanner/scanner_controller.h"
#include "support/app/journey.h"

using ScannerShots = InVariants<Journey>;
IN_EVERY_VARIANT(ScannerShots);

TEST_P(ScannerShots, Sheet)
{
    launch();
    showScannerSheet(app().navigator, machine.scanner, [](const QString &) {});
    ui().shoot("scanner");
    ui().press(Qt::Key_Escape);
}
