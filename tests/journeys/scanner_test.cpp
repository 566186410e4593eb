/*
 * Opens a scanner sheet and lays a question over it to check that codes reach a view only while it
 * is on top. Closing the question gives the sheet its codes back; closing the sheet ends the
 * listening and stops the scanner.
 */
#include "app/composition.h"
#include "components/scanner/scanner_controller.h"
#include "support/app/journey.h"

using Scanner = Journey;

TEST_F(Scanner, OnlyTheTopViewGetsCodes)
{
    launch();
    QStringList codes;
    showScannerSheet(app().navigator, machine.scanner, [&](const QString &code) { codes << code; });
    machine.scanner.scan("first");

    ui().item("scanTrigger")->setProperty("down", true);
    EXPECT_TRUE(machine.scanner.isScanning);

    auto question = app().prompts.choose("Which?", "This", "That");
    EXPECT_FALSE(machine.scanner.hasListener());
    ui().press(Qt::Key_Escape);
    EXPECT_EQ(resultOf(std::move(question)), std::nullopt);
    machine.scanner.scan("second");

    ui().press(Qt::Key_Escape);
    // No view listens any more, so this code must not join the list.
    machine.scanner.scan("late");
    EXPECT_THAT(codes, testing::ElementsAre("first", "second"));
    EXPECT_FALSE(machine.scanner.hasListener());
    EXPECT_FALSE(machine.scanner.isScanning);
}
