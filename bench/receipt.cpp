// From a sale to the PDF of its receipt: the first of a shift, whose opening has started the browser, and the later
// ones.

#include "bench/measurement.h"
#include "core/event_bus.h"
#include "domain/cart/pos_cart.h"
#include "support/base/testing.h"
#include "support/domain/samples.h"
#include "support/printing/test_printer.h"

#include <QTest>

namespace {

constexpr auto printFormat = R"(<h4 class="text-center">{{transaction_type}}</h4>
    <table class="table">{{#items}}<tr><td>{{title}}<td>{{qty}}<td>{{line_total}}{{/items}}</table>
    <p>{{grand_total}} {{#tlv}}{{#tag}}4{{/tag}}{{#value}}grand_total{{/value}}{{/tlv}})";

void receipt(benchmark::State &state)
{
    EventBus events;
    POSCart cart(events);
    for (int line = 0; line < 20; ++line)
        cart.addLine(sampleLine(QString("ITEM-%1").arg(line)));
    const POSCustomer customer = sampleCustomer();
    const POSTransaction sale = sampleSale();

    FakePlatform platform;
    // The printers stay, so that no figure includes the end of the browser before.
    std::deque<TestPrinter> printers;
    const auto print = [&] {
        resultOf(printers.back().service.printTransactionReceipt({cart, customer, sale}, printFormat)).value();
    };

    for (auto _ : state) {
        std::vector<double> firsts;
        for (int shift = 0; shift < 5; ++shift) {
            printers.emplace_back(platform);
            if (const auto error = resultOf(printers.back().service.setupRequirements({})))
                throw std::runtime_error(error->toStdString());
            // The cashier's first sale takes longer than the browser to start and ready its tab.
            QTest::qWait(2000);
            firsts.push_back(millisecondsOf(print));
        }
        const Spread first = Spread::of(firsts);
        const Spread later = Spread::of(millisecondsOfRuns(11, print));
        setFigure(state, "receipt_first_ms", first.median, first);
        setFigure(state, "receipt_later_ms", later.median, later);
        state.counters["receipt_later_vs_first"] = later.median / first.median;
    }
}
MEASUREMENT(receipt);

} // namespace
