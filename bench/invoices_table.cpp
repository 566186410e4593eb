// Searching, selecting and scrolling the full list of 9,999 unpaid invoices, each until the next frame is drawn.

#include "components/forms/invoices/invoices_table.h"
#include "bench/measurement.h"
#include "support/window/window_driver.h"

#include <QQuickWindow>

namespace {

void invoicesTable(benchmark::State &state)
{
    std::vector<POSUnpaidInvoice> invoices;
    for (int number = 1; number <= 9999; ++number) {
        const QString id = QString("ACC-SINV-%1").arg(number);
        invoices.push_back(
            {.id = id, .title = id, .dueDate = QDate(2024, 3, 5).startOfDay(), .outstandingAmount = 250});
    }
    const auto selection = std::make_shared<InvoiceSelection>();
    selection->show(std::move(invoices), {}, "SAR");

    KitWindow window;
    WindowDriver ui(window, Layout::Landscape);
    const auto table = makeController<InvoicesTable>(window.views(), selection);
    window.views().showDialog({"AllInvoicesDialog", table});
    QQuickItem *list = ui.item("invoices");

    const auto untilDrawn = [&](const std::function<void(int)> &action) {
        int run = 0;
        return medianMilliseconds(21, [&] {
            action(++run);
            window.window().grabWindow();
        });
    };
    for (auto _ : state) {
        state.counters["invoices_frame_ms"] = untilDrawn([](int) {});
        state.counters["invoices_scroll_ms"] = untilDrawn([&](int run) { list->setProperty("contentY", 400 * run); });
        state.counters["invoices_select_all_ms"] = untilDrawn([&](int) { table->toggleAll(); });
        state.counters["invoices_search_ms"] = untilDrawn([&](int run) { table->search(run % 2 ? "sinv-1" : "sinv"); });
    }
    window.views().closeAll();
}
WINDOW_MEASUREMENT(invoicesTable);

} // namespace
