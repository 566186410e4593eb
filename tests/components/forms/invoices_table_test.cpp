/*
 * Checks the unpaid invoices table: which rows are selected, how the short table and the full list
 * share that selection, and how text fits the cells. Invoices enter through the selection's show,
 * either by way of the page's showInvoices or directly when a test needs its own texts. The
 * fitting tests measure the text as laid out, and repeat this for each layout and language.
 */
#include "forms_fixture.h"

#include "core/localizations.h"
#include "support/window/text_layout.h"

struct Invoices : FormsFixture
{
    // Runs the checks in both layouts and both languages, each time once the table is shown in them.
    void inEveryLayoutAndLanguage(const std::function<void()> &check)
    {
        for (const Layout layout : {Layout::Portrait, Layout::Landscape})
            for (const char *language : {"en", "ar"}) {
                // Names the combination in a failure message, as the same check runs four times.
                SCOPED_TRACE(std::string(language) + (layout == Layout::Portrait ? " portrait" : " landscape"));
                ui.turn(layout);
                AppLocalizations::instance().setLanguage(language);
                // valueOf is looked up after the language is set, so this waits for the heading in
                // the new language; measuring sooner could still meet the old one. Headings are
                // shown in upper case, hence toUpper.
                ui.waitForText(valueOf("invoice_id").toUpper());
                check();
            }
    }
};

TEST_F(Invoices, TheShortTableShowsFiveAndSelectsAmongAll)
{
    InvoiceSelection &selection = page->invoices.selection();
    views.push({"SampleInvoices", page});
    ui.waitForText(valueOf("no_unpaid_invoices"));
    page->showInvoices(5);
    ui.click("invoiceRow[4]");
    ui.click("invoiceRow[0]");
    ui.click("invoiceRow[1]");
    ui.click("invoiceRow[0]");
    // The ids keep the order of the clicks, not of the rows: the fifth invoice came first, and the
    // first was taken out by its second click.
    EXPECT_EQ(selection.selectedIds(), (QStringList{"ACC-SINV-0005", "ACC-SINV-0002"}));
    EXPECT_FALSE(ui.has("seeAll"));

    page->showInvoices(7);
    // Selects all seven although just five have rows. The second click on it empties the selection
    // again, so that the last check can show that opening a PDF selects nothing.
    ui.click("selectAll");
    EXPECT_EQ(ui.count("invoiceRow"), 5);
    EXPECT_EQ(selection.selectedIds().size(), 7);
    ui.click("selectAll");

    QString opened;
    QObject::connect(&selection, &InvoiceSelection::pdfRequested,
                     [&](const QString &, const QString &url) { opened = url; });
    ui.click("invoiceRow[2]/invoicePdf");
    EXPECT_EQ(opened, "https://shop.example/ACC-SINV-0003");
    EXPECT_TRUE(selection.selectedIds().isEmpty());
}

TEST_F(Invoices, TheFullListSearchesThousandsAndSharesTheSelection)
{
    InvoiceSelection &selection = page->invoices.selection();
    int edits = 0;
    QObject::connect(&selection, &InvoiceSelection::edited, [&] { ++edits; });
    page->showInvoices(9999);
    views.push({"SampleInvoices", page});
    ui.click("invoiceRow[0]");
    ui.click("seeAll");
    ui.waitForView("AllInvoicesDialog");
    // A seventh row exists only in the full list, so this waits past the short table's five.
    ui.item("invoiceRow[6]");
    // Rows are made for the visible part of the list, not for all 9999 invoices.
    EXPECT_LT(ui.count("invoiceRow"), 40);

    // Typed without a click, so the search must have the focus on opening. The match ignores the
    // leading space and the case.
    ui.type(" sinv-9999");
    // One invoice is selected and one is shown, but they are 0001 and 9999. Comparing the two
    // counts alone would tick the box by mistake.
    EXPECT_FALSE(ui.property("selectAll", "value").toBool()) << "one is selected and one is shown, but another";
    ui.press(Qt::Key_Down);
    ui.press(Qt::Key_Space);
    EXPECT_EQ(selection.selectedIds(), (QStringList{"ACC-SINV-0001", "ACC-SINV-9999"}));

    ui.fill("search", "none");
    ui.waitForText(valueOf("no_results"));
    // Empties the search, so that select all below covers the whole list and not an empty result.
    ui.click("searchSuffix");
    ui.click("selectAll");
    ui.press(Qt::Key_Escape);
    ui.waitForView("SampleInvoices");
    EXPECT_TRUE(ui.property("selectAll", "value").toBool());
    // One for the first row, one for Space and one for select all: an edit is counted per act of
    // the user, not per invoice.
    EXPECT_EQ(edits, 3);
}

TEST_F(Invoices, EveryCellHoldsAtMostTwoLinesAndShrinksToThem)
{
    page->showInvoices(2);
    views.push({"SampleInvoices", page});
    inEveryLayoutAndLanguage([&] {
        // The heading's cells and both invoices'.
        for (const char *column : {"invoiceCell", "outstandingCell", "allocatedCell", "dueDateCell"})
            for (int row = 0; row < 3; ++row) {
                const TextLayout cell = layoutOf(ui.item(QString("%1[%2]").arg(column).arg(row)));
                EXPECT_LE(cell.lineCount, 2) << column << row;
                EXPECT_FALSE(cell.isTruncated) << column << row;
                EXPECT_GE(cell.pixelSize, 7) << column << row;
            }
    });
}

TEST_F(Invoices, TextsTooLongForTwoLinesAtTheSmallestSizeAreElidedWithinTheirCells)
{
    // Far too long for two lines even at the smallest size, so shrinking alone can't make it fit.
    const QString title = QString("ACC-SINV-2024-00017 for the north branch's quarterly restock of cold-chain "
                                  "medicines and their packaging, delivered in three parts. ")
                              .repeated(3);
    // The last argument is the currency named in the headings; a long one makes those two headings
    // overflow as well.
    page->invoices.selection().show({{"ACC-SINV-2024-00017", title, QDate(2024, 12, 28).startOfDay(),
                                      "https://shop.example/ACC-SINV-2024-00017", 1250.5}},
                                    {}, "Saudi riyals and other Gulf currencies");
    views.push({"SampleInvoices", page});
    inEveryLayoutAndLanguage([&] {
        // The invoice's title and the two headings that name the currency; the dates are left to the test above.
        for (const char *cell : {"invoiceCell[1]", "outstandingCell[0]", "allocatedCell[0]"}) {
            const QQuickItem *text = ui.item(cell);
            const TextLayout shown = layoutOf(text);
            // The padding is taken off because contentWidth and contentHeight measure the text
            // alone. Compared with the full cell, text running into the padding would pass.
            const qreal lineWidth =
                text->width() - text->property("leftPadding").toReal() - text->property("rightPadding").toReal();
            const qreal linesHeight =
                text->height() - text->property("topPadding").toReal() - text->property("bottomPadding").toReal();
            // The text must have shrunk all the way to 7 before any of it is cut; an ellipsis at a
            // larger size would give up too early.
            EXPECT_EQ(shown.pixelSize, 7) << cell;
            EXPECT_LE(shown.lineCount, 2) << cell;
            EXPECT_LE(text->property("contentHeight").toReal(), linesHeight) << cell;
            EXPECT_LE(text->property("contentWidth").toReal(), lineWidth) << cell;
            EXPECT_TRUE(shown.isTruncated) << cell;
        }
    });
}

TEST_F(Invoices, TheHeadingsAreUpperCasedAndNoLargerThanTen)
{
    // The lower-case id and currency make it visible what is upper-cased and what isn't.
    page->invoices.selection().show({{"inv-1", "inv-1", QDate(2024, 3, 5).startOfDay(), "", 10}}, {}, "sar");
    views.push({"SampleInvoices", page});
    inEveryLayoutAndLanguage([&] {
        const std::pair<const char *, QString> headings[] = {
            {"invoiceCell[0]", valueOf("invoice_id")},
            {"outstandingCell[0]", valueOf("outstanding") + " (sar)"},
            {"allocatedCell[0]", valueOf("allocated") + " (sar)"},
            {"dueDateCell[0]", valueOf("due_date")},
        };
        for (const auto &[cell, title] : headings) {
            EXPECT_EQ(ui.property(cell, "text").toString(), title.toUpper()) << cell;
            const TextLayout shown = layoutOf(ui.item(cell));
            EXPECT_GE(shown.pixelSize, 7) << cell;
            EXPECT_LE(shown.pixelSize, 10) << cell;
            // A heading must shrink until its longest word fits on one line, rather than break
            // inside the word.
            EXPECT_FALSE(shown.hasWordWiderThanALine) << cell;
        }
        // The invoices themselves keep their case.
        EXPECT_EQ(ui.property("invoiceCell[1]", "text").toString(), "inv-1");
    });
}
