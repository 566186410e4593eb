// Searching, selecting and scrolling the full list of 9,999 unpaid invoices, each until the next frame that the window
// draws is on the screen.

#include "components/forms/invoices/invoices_table.h"
#include "bench/frame_clock.h"
#include "bench/measurement.h"
#include "support/window/window_driver.h"

#include <QQuickWindow>
#include <QTest>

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

    // Once the dialog has come in, so that no frame of its coming is taken for one of an action.
    QTest::qWait(300);
    FrameClock frames(window.window());
    const auto untilDrawn = [&](const std::function<void(int)> &action) {
        std::vector<double> times;
        for (int run = 1; run <= 21; ++run) {
            const qint64 started = frames.now();
            action(run);
            times.push_back(frames.waitForFrameAfter(started));
        }
        return medianOf(times);
    };
    for (auto _ : state) {
        // A frame that nothing in it has changed for, as when something else in the window asks for one.
        state.counters["invoices_frame_ms"] = untilDrawn([&](int) { window.window().update(); });
        state.counters["invoices_scroll_ms"] = untilDrawn([&](int run) { list->setProperty("contentY", 400 * run); });
        state.counters["invoices_select_all_ms"] = untilDrawn([&](int) { table->toggleAll(); });
        state.counters["invoices_search_ms"] = untilDrawn([&](int run) { table->search(run % 2 ? "sinv-1" : "sinv"); });
    }
    window.views().closeAll();
}
WINDOW_MEASUREMENT(invoicesTable);

} // namespace
