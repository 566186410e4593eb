// From a sale to the PDF of its receipt: the first of a shift, whose opening has started the browser, and the later
// ones. The same again with a template that takes its logo, its stylesheet and its font from the site.

#include "bench/measurement.h"
#include "core/event_bus.h"
#include "core/files.h"
#include "domain/cart/pos_cart.h"
#include "sandbox/server.h"
#include "support/base/testing.h"
#include "support/domain/samples.h"
#include "support/printing/test_printer.h"

#include <QTest>

namespace {

constexpr auto printFormat = R"(<h4 class="text-center">{{transaction_type}}</h4>
    <table class="table">{{#items}}<tr><td>{{title}}<td>{{qty}}<td>{{line_total}}{{/items}}</table>
    <p>{{grand_total}} {{#tlv}}{{#tag}}4{{/tag}}{{#value}}grand_total{{/value}}{{/tlv}})";

// The site's files, as the shop's server would serve them, and what each receipt has asked it for.
class ShopFiles
{
public:
    ShopFiles()
    {
        const auto serve = [&](const QString &path, const char *type, const QString &resource) {
            m_server.answer(path, {.headers = {{"Content-Type", type}}, .body = readFile(resource).value()},
                            sandbox::always);
        };
        serve("/logo.svg", "image/svg+xml", ":/assets/app_icon.svg");
        serve("/font.ttf", "font/ttf", ":/assets/third_party/Almarai_400Regular.ttf");
        m_server.answer("/receipt.css",
                        {.headers = {{"Content-Type", "text/css"}},
                         .body = "@font-face { font-family: shop; src: url(/font.ttf) }\n"
                                 "body { font-family: shop } .logo { width: 40mm }"},
                        sandbox::always);
    }

    QUrl site() const { return m_server.site(); }

    QString printFormat() const
    {
        return QString(R"(<link rel="stylesheet" href="%1/receipt.css"><img class="logo" src="%1/logo.svg">)")
                   .arg(site().toString())
               + ::printFormat;
    }

    // Each receipt fetches all three anew, or its figure would not be what a shop's receipts take.
    void expectAllFetched()
    {
        QStringList fetched;
        for (const sandbox::Request &request : m_server.requests())
            fetched << request.operation();
        fetched.sort();
        m_server.clearRequests();
        if (fetched != QStringList{"/font.ttf", "/logo.svg", "/receipt.css"})
            throw std::runtime_error("A receipt fetched " + fetched.join(", ").toStdString());
    }

private:
    sandbox::Server m_server;
};

void measureReceipts(benchmark::State &state, const std::string &name, ShopFiles *shop)
{
    EventBus events;
    POSCart cart(events);
    for (int line = 0; line < 20; ++line)
        cart.addLine(sampleLine(QString("ITEM-%1").arg(line)));
    const POSCustomer customer = sampleCustomer();
    const POSTransaction sale = sampleSale();
    const QString format = shop ? shop->printFormat() : printFormat;

    FakePlatform platform;
    // The printers stay, so that no figure includes the end of the browser before.
    std::deque<TestPrinter> printers;
    const auto print = [&] {
        resultOf(printers.back().service.printTransactionReceipt({cart, customer, sale}, format)).value();
        if (shop)
            shop->expectAllFetched();
    };

    for (auto _ : state) {
        std::vector<double> firsts;
        for (int shift = 0; shift < 5; ++shift) {
            printers.emplace_back(platform);
            if (shop)
                printers.back().shopSite = shop->site();
            if (const auto error = resultOf(printers.back().service.setupRequirements({})))
                throw std::runtime_error(error->toStdString());
            // The cashier's first sale takes longer than the browser to start and ready its tab.
            QTest::qWait(2000);
            firsts.push_back(millisecondsOf(print));
        }
        const Spread first = Spread::of(firsts);
        const Spread later = Spread::of(millisecondsOfRuns(11, print));
        setFigure(state, name + "_first_ms", first.median, first);
        setFigure(state, name + "_later_ms", later.median, later);
        state.counters[name + "_later_vs_first"] = later.median / first.median;
    }
}

void receipt(benchmark::State &state)
{
    measureReceipts(state, "receipt", nullptr);
}
MEASUREMENT(receipt);

void receipt_site(benchmark::State &state)
{
    ShopFiles shop;
    measureReceipts(state, "receipt_site", &shop);
}
MEASUREMENT(receipt_site);

} // namespace
