// From a sale to the PDF of its receipt, with a browser that has yet to start and with one that is running.

#include "bench/measurement.h"
#include "core/event_bus.h"
#include "domain/cart/pos_cart.h"
#include "support/base/testing.h"
#include "support/domain/samples.h"
#include "support/printing/test_printer.h"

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
    // The printers stay, so that no cold figure includes the end of the browser before.
    std::deque<TestPrinter> printers;
    const auto print = [&] {
        resultOf(printers.back().service.printTransactionReceipt({cart, customer, sale}, printFormat)).value();
    };

    for (auto _ : state) {
        const double cold = medianMilliseconds(5, [&] {
            printers.emplace_back(platform);
            print();
        });
        const double warm = medianMilliseconds(11, print);
        state.counters["receipt_cold_ms"] = cold;
        state.counters["receipt_warm_ms"] = warm;
        state.counters["receipt_warm_vs_cold"] = warm / cold;
    }
}
MEASUREMENT(receipt);

} // namespace
