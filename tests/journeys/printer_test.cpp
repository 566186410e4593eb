// Receipts through the system's print dialog to a real print server, whose queue writes each job as a PDF document.
// Runs only beside the server of with_printer.sh.
#include "app/composition.h"
#include "components/sale/sales_transaction_controller.h"
#include "platform/desktop/desktop_print_dialog.h"
#include "support/app/sales_journey.h"
#include "support/printing/pdf_reading.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace testing;
using namespace sandbox::sample;

namespace {

constexpr char queue[] = "Receipts";

// One of the print server's commands, which find the server through CUPS_SERVER.
QString ask(const QString &program, const QStringList &arguments = {})
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error((program + " failed: " + process.readAllStandardError()).toStdString());
    return QString(process.readAllStandardOutput()).trimmed();
}

struct Choices
{
    int copies = 1;
    // The first and the last page, counted from one.
    std::optional<std::pair<int, int>> pages;
};

struct Printer : SalesJourney
{
    DesktopPrintDialog printDialog;
    QDir prints{qEnvironmentVariable("DODORAV_TEST_PRINTS")};

    Printer()
    {
        layout = Layout::Landscape;
        machine.printDialog = &printDialog;
    }

    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("DODORAV_TEST_PRINTS"))
            GTEST_FAIL() << "These journeys need the print server of with_printer.sh";
    }

    QPrintDialog &dialog()
    {
        ui().waitFor([] { return qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()); },
                     "the print dialog");
        return *qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
    }

    static void typeNumber(QSpinBox *box, int number)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(number));
    }

    // Makes the choices on the dialog by keyboard, and presses Return.
    void print(const Choices &choices)
    {
        QPrintDialog &shown = dialog();
        EXPECT_EQ(shown.printer()->printerName(), queue);
        typeNumber(shown.findChild<QSpinBox *>("copies"), choices.copies);
        auto *collate = shown.findChild<QCheckBox *>("collate");
        if (choices.copies > 1 && !collate->isChecked())
            QTest::keyClick(collate, Qt::Key_Space);
        if (choices.pages) {
            QTest::keyClick(shown.findChild<QRadioButton *>("printRange"), Qt::Key_Space);
            typeNumber(shown.findChild<QSpinBox *>("from"), choices.pages->first);
            typeNumber(shown.findChild<QSpinBox *>("to"), choices.pages->second);
        }
        QTest::keyClick(&shown, Qt::Key_Return);
    }

    // What the queue has written since the last time, oldest first, once it has no job left.
    std::vector<QByteArray> printed()
    {
        ui().waitFor([] { return ask("lpstat", {"-o", queue}).isEmpty(); }, "the print jobs");
        std::vector<QByteArray> documents;
        for (const QFileInfo &file : prints.entryInfoList({"*.pdf"}, QDir::Files, QDir::Time | QDir::Reversed)) {
            QFile document(file.filePath());
            document.open(QIODevice::ReadOnly);
            documents.push_back(document.readAll());
            document.remove();
        }
        return documents;
    }

    // Checks out a sale of paracetamol in cash, up to the print dialog.
    void checkOut()
    {
        scan(paracetamol);
        if (sale().status()->isOnline())
            validate();
        startPayment();
        pay();
        pressCreate();
    }

    bool isPrinted() { return sale().status()->printCount() > 0 && !sale().status()->isLoading(); }
};

// A document of that many pages, all of them A4.
Matcher<QByteArray> hasPages(int count)
{
    return ResultOf(
        "its facts", [](const QByteArray &pdf) { return factsOfPdf(pdf); },
        AllOf(ContainsText(QString("Pages: %1 ").arg(count)), ContainsText("Page size: 595 x 842 pts (A4)")));
}

} // namespace

// Offline, the receipt is the shop's template and not the server's invoice, so it carries the QR code.
TEST_F(Printer, AReceiptIsPrintedAsTheDialogChoseAndItsCodeScans)
{
    enterSales();
    toggleOnline();
    checkOut();
    QTest::keyClick(&dialog(), Qt::Key_Escape);
    waitUntilIdle();
    EXPECT_FALSE(isPrinted());

    ui().click("print");
    print({.copies = 1});
    ui().waitFor([this] { return isPrinted(); }, "the receipt");
    const std::vector<QByteArray> documents = printed();
    ASSERT_THAT(documents, ElementsAre(hasPages(1)));
    const sandbox::Shop &shop = server.shop();
    EXPECT_THAT(QByteArray::fromBase64(qrCodesInPdf(documents[0]).toLatin1()).toStdString(),
                AllOf(HasSubstr(shop.company.arabic + "\2\17" + shop.vatNumber), EndsWith("\4\00511.50\5\0041.50")));

    newSale();
    checkOut();
    print({.copies = 2});
    ui().waitFor([this] { return isPrinted(); }, "the second receipt");
    EXPECT_THAT(printed(), ElementsAre(hasPages(2)));
    waitUntilIdle();
}

TEST_F(Printer, AStoppedOrRefusingQueueRefusesTheReceiptAndTheSaleIsKept)
{
    enterSales();
    checkOut();
    for (const auto &[stop, start] : {std::pair("cupsdisable", "cupsenable"), std::pair("cupsreject", "cupsaccept")}) {
        ask(stop, {queue});
        print({});
        ui().waitForText(valueOf("printer_refused"));
        ask(start, {queue});
        EXPECT_THAT(printed(), IsEmpty()) << stop;
        ASSERT_THAT(server.shop().ledger, SizeIs(1));
        ui().click("ok");
        waitUntilIdle();
        EXPECT_FALSE(isPrinted());
        if (std::string_view(stop) == "cupsdisable")
            ui().click("print");
    }
    ui().click("print");
    print({.pages = std::pair(1, 1)});
    ui().waitFor([this] { return isPrinted(); }, "the receipt");
    EXPECT_THAT(printed(), ElementsAre(hasPages(1)));
    waitUntilIdle();
}
