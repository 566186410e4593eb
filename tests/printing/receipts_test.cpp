#include "core/event_bus.h"
#include "core/files.h"
#include "core/localizations.h"
#include "domain/cart/pos_cart.h"
#include "sandbox/sample/pharmacy.h"
#include "support/base/testing.h"
#include "support/domain/samples.h"
#include "support/printing/pdf_reading.h"
#include "support/printing/test_printer.h"

namespace {

class Receipts : public testing::Test
{
protected:
    Receipts()
    {
        CartLine line = sampleLine("A", 12.5, 2, {includedTax(15)});
        line.title = "<b>Soap</b>";
        line.enteredDiscountValue = 1;
        line.enteredRate = 11.5;
        cart.addLine(line);
        sale.transactionId = "POS-7";
        sale.timestamp = QDateTime({2025, 3, 5}, {14, 5, 9}, Qt::UTC);
        sale.payments = {{{"Cash", "نقدي"}, 25}, {{"Card", "بطاقة"}, 0}};
        sale.changeAmount = 2;
        sale.balanceBefore = 40;
        sale.balanceAfter = 17;
    }

    // The format's own output, which the XML kind shows without a page around it.
    QString filled(const QString &format)
    {
        return renderPage(receiptTemplate("<document>" + format, {cart, customer, sale, true, false}, "Layla"))
            .value()
            .mid(10);
    }

    EventBus events;
    POSCart cart{events};
    POSCustomer customer{.id = "C-1", .title = "Ali", .phone = "0500"};
    POSTransaction sale{.userId = "layla", .deviceId = "till-1"};
};

const QString totals = "{{net_total}} {{total_discount_value}} {{total_tax}} {{taxed_total}} {{grand_total}} | "
                       "{{change_amount}} {{balance_before}} {{balance_after}} | {{has_payment}}"
                       "{{#payments}} {{payment_method}} {{paid_amount}} {{has_amount}}{{/payments}}";
const QString lines = "{{#items}}{{qty}} {{unit_untaxed_price}} {{unit_price}} {{unit_discount_value}} "
                      "{{unit_tax_percent}} {{unit_total_price}} | {{line_untaxed_price}} {{line_tax_value}} "
                      "{{line_total}} {{line_taxed_total}} {{line_discount_value}} {{line_grand_total}}{{/items}}";
const QString head = "{{pos_transaction_id}}|{{server_transaction_id}}|{{transaction_type}}|{{has_return_invoice}}|"
                     "{{returned_invoice_id}}|{{#sales_person}}by {{.}}{{/sales_person}}|{{due_date}}";

} // namespace

TEST_F(Receipts, ASaleOffersItsValues)
{
    AppLocalizations::instance().setLanguage("ar");
    sale.grandTotalDiscountValue = 0.5;
    EXPECT_EQ(filled(head), "POS-7||Sales - مبيعات|false|||");
    EXPECT_EQ(filled("{{user_id}} {{user_full_name}} {{device_id}} {{customer_name}} {{customer_phone}} "
                     "{{is_duplicate}} {{is_offline}} {{items.0.id}} {{items.0.title}}"),
              "layla Layla till-1 Ali 0500 true false A &lt;b&gt;Soap&lt;&#x2F;b&gt;");
    EXPECT_EQ(filled("{{timestamp_utc}} {{timestamp_local}} {{time}}"),
              "2025-03-05T14:05:09.000Z 2025-03-05T14:05:09.000Z Wed, 5 Mar 2025 @ 2:05 PM");
    EXPECT_EQ(filled(totals), "20.00 0.50 3.00 23.00 23.00 | 2.00 40.00 17.00 | true Cash 25.00 true Card 0.00 false");
    EXPECT_EQ(filled(lines), "2.0 10.00 11.50 1.00 15.00 23.00 | 20.00 3.00 23.00 23.00 2.00 23.00");
}

TEST_F(Receipts, AReturnNegatesAmountsAndTaxRatesButNotChangeBalancesOrZero)
{
    sale.transactionType = TransactionType::Returns;
    sale.serverId = "RET-1";
    sale.returnedInvoiceId = "INV-1";
    sale.salesPerson = {"S-1", "Mona"};
    sale.dueDate = "2025-04-01";
    EXPECT_EQ(filled(head), "POS-7|RET-1|Returns - مرتجعات|true|INV-1|by Mona|2025-04-01");
    EXPECT_EQ(filled(totals),
              "-20.00 0.00 -3.00 -23.00 -23.00 | 2.00 40.00 17.00 | true Cash -25.00 true Card 0.00 false");
    EXPECT_EQ(filled(lines), "-2.0 -10.00 -11.50 -1.00 -15.00 -23.00 | -20.00 -3.00 -23.00 -23.00 -2.00 -23.00");
}

TEST_F(Receipts, OnlyHtmlGetsAPageWithAnEscapedTitle)
{
    const auto page = [&](const QString &format) {
        return renderPage(receiptTemplate(format, {cart, customer, sale}, "")).value();
    };
    EXPECT_EQ(page("{{none}}\n \n<document>x"), "\n \n<document>x");
    EXPECT_TRUE(page("x").startsWith(R"(  <html lang="en" dir="ltr">)"));
    EXPECT_THAT(page("x"), ContainsText("<title>POS-7</title>"));
    sale.serverId = "</title>%5";
    EXPECT_THAT(page("x"), ContainsText("<title>&lt;/title&gt;%5</title>"));
    sale.serverId = sale.transactionId = std::nullopt;
    EXPECT_THAT(page("x"), ContainsText("<title>Invoice</title>"));
}

TEST_F(Receipts, APickSlipOffersPlainNumbersAndLocations)
{
    cart.updatePickingLocation(cart.addLine(sampleLine("B", 4, 0.5)), {"L-1", "Shelf 3"});
    FakePlatform platform;
    TestPrinter printer(platform);
    const QString format = "{{sales_order_id}} {{customer_name}} {{pos_profile_name}} {{transaction_date}} "
                           "{{net_total}} {{total_taxes_and_charges}} {{grand_total}} {{items.0.item_name}}"
                           "{{#items}}<p>{{item_code}} [{{location}}] {{qty}}{{/items}}";

    EXPECT_EQ(resultOf(printer.service.printPickingSlipReceipt({cart, "Ali", "Main", "SO-1", 22, 25.5}, format)), true);
    EXPECT_EQ(textOfPdf(platform.printing.documents.at(0)),
              "SO-1 Ali Main 2025-03-05T10:30:00.000 22.0 3.0 25.5 <b>Soap</b> A [] 2.0 B [Shelf 3] 0.5");
}

TEST_F(Receipts, AnArabicReturnBecomesAStyledRightToLeftA4Document)
{
    // Whatever the browser asks of the network goes to a port where nothing listens.
    qputenv("all_proxy", "http://127.0.0.1:1");
    AppLocalizations::instance().setLanguage("ar");
    sale.transactionType = TransactionType::Returns;
    FakePlatform platform;
    TestPrinter printer(platform);
    const QString format = R"(
        <p>{{transaction_type}}</p> <p>total={{grand_total}}</p> <p class="d-none">unstyled</p>
        <p class="text-center">centred</p>
        <p dir="ltr" style="font: 8px monospace" id="qr"></p>
        <script>qr.append("qr:{{#tlv}}{{#tag}}1{{/tag}}{{#value}}صيدلية{{/value}}{{#tag}}4{{/tag}}
                              {{#value}}grand_total{{/value}}{{#tag}}5{{/tag}}{{#value}}total_tax{{/value}}{{/tlv}}")</script>)";

    EXPECT_EQ(resultOf(printer.service.printTransactionReceipt({cart, customer, sale}, format)), true);
    qunsetenv("all_proxy");

    const QByteArray pdf = platform.printing.documents.at(0);
    EXPECT_EQ(readFile(platform.directories.temporary + "/DodoRAV-Receipt.pdf").value(), pdf);
    EXPECT_THAT(factsOfPdf(pdf), testing::AllOf(ContainsText("POS-7"), ContainsText("Pages: 1"), ContainsText("(A4)")));
    const QString text = textOfPdf(pdf);
    EXPECT_THAT(text, testing::AllOf(ContainsText("مرتجعات"), ContainsText("total=-23.00"),
                                     testing::Not(ContainsText("unstyled"))));
    EXPECT_GT(placeInPdf(pdf, "total=-23.00").left(), 400);
    EXPECT_NEAR(placeInPdf(pdf, "centred").center().x(), 298, 3);
    const QString payload = text.section("qr:", 1).section(' ', 0, 0);
    EXPECT_EQ(QByteArray::fromBase64(payload.toLatin1()), QByteArray("\1\14صيدلية\4\6-23.00\5\5-3.00"));
}

TEST_F(Receipts, OnlyWhatWasPrintedAnswersTrue)
{
    FakePlatform platform;
    TestPrinter printer(platform);
    const auto print = [&](const QString &format) {
        return resultOf(printer.service.printTransactionReceipt({cart, customer, sale}, format));
    };
    const QString path = platform.root.filePath("invoice.pdf");

    platform.printing.installedBrowser.reset();
    EXPECT_EQ(print("x").error(), valueOf("browser_missing"));
    EXPECT_EQ(print(" ").error(), valueOf("print_template_missing"));
    EXPECT_THAT(print("{{#items}}").error(), ContainsText("not closed"));
    EXPECT_EQ(resultOf(printer.service.printPdf(path)).error(), valueOf("pdf_unreadable"));
    EXPECT_TRUE(platform.printing.documents.empty());

    ASSERT_TRUE(writeFile(path, "%PDF"));
    EXPECT_EQ(resultOf(printer.service.printPdf(path)), true);
    platform.printing.answer = false;
    EXPECT_EQ(resultOf(printer.service.printPdf(path)), false);
}

TEST_F(Receipts, AReceiptIsFilledAwayFromTheWindowAndOneBeyondAnyReceiptIsRefused)
{
    FakePlatform platform;
    TestPrinter printer(platform);
    auto faulty = printer.service.printTransactionReceipt({cart, customer, sale}, "{{#items}}");
    EXPECT_FALSE(faulty.isReady());
    EXPECT_THAT(resultOf(std::move(faulty)).error(), ContainsText("not closed"));

    const QString endless = "{{#items}}" + QString(3 << 20, 'x') + "{{/items}}";
    EXPECT_EQ(resultOf(printer.service.printTransactionReceipt({cart, customer, sale}, endless)).error(),
              valueOfFormat("print_template_too_large_format", {"2"}));
    EXPECT_TRUE(platform.printing.documents.empty());
}

TEST_F(Receipts, TheSandboxsTemplateDrawsAQrCodeThatScans)
{
    const sandbox::Shop shop = sandbox::samplePharmacy();
    const QString format = QString::fromStdString(shop.printFormats.receipt);
    FakePlatform platform;
    TestPrinter printer(platform);

    ASSERT_EQ(resultOf(printer.service.printTransactionReceipt({cart, customer, sale, true, false}, format)), true);
    const QByteArray pdf = platform.printing.documents.at(0);
    EXPECT_THAT(textOfPdf(pdf), testing::AllOf(ContainsText("23.00 SAR"), testing::Not(ContainsText("Card"))));
    EXPECT_THAT(QByteArray::fromBase64(qrCodesInPdf(pdf).toLatin1()).toStdString(),
                testing::AllOf(testing::HasSubstr(shop.company.arabic + "\2\17" + shop.vatNumber),
                               testing::EndsWith("Z\4\00523.00\5\0043.00")));
}
