// The sales screen in the real window over a large catalogue: scanning into a short and a long cart, and its memory.

#include "app/composition.h"
#include "bench/measurement.h"
#include "components/sale/sales_transaction_controller.h"
#include "services/session/pos_session.h"
#include "support/app/sales_journey.h"
#include "support/storage/item_catalogue.h"

#include <QQuickWindow>
#include <QTest>

namespace {

constexpr int itemCount = 100'000;
constexpr int scansPerFigure = 21;

class LargeTill : public SalesJourney
{
public:
    struct Timing
    {
        double toLine = 0;
        double toFrame = 0;
    };

    LargeTill()
    {
        layout = Layout::Landscape;
        launchAtTill();
        const POSDatabaseController &db = session()->dbController();
        ItemCatalogue::store(db.getPOSItemRepository(), itemCount);
        POSProfileData profile = session()->profileData();
        profile.priceList = "Retail";
        profile.itemGroups = ItemCatalogue::groups();
        resultOf(db.getPOSProfileRepository().savePOSProfileSetting(profile));
        enterSales();
        unplug();
        toggleOnline();
        ui().item("itemCard");
    }

    ~LargeTill() override { quit(); }

    // The medians of the scans around that length of the cart.
    Timing scanAt(int lineCount)
    {
        const RecordList &lines = *sale().cart()->table()->lines();
        std::vector<double> toLine;
        std::vector<double> toFrame;
        while (lines.count() <= lineCount + scansPerFigure / 2) {
            const int before = lines.count();
            const QString barcode = nextPlainBarcode();
            const double added = millisecondsOf([&] {
                machine.scanner.scan(barcode);
                waitUntil([&] { return lines.count() > before; }, barcode);
            });
            const double drawn = millisecondsOf([&] { app().window.window().grabWindow(); });
            if (before >= lineCount - scansPerFigure / 2) {
                toLine.push_back(added);
                toFrame.push_back(added + drawn);
            }
            // As between two scans at the counter, the toast goes and the picture comes to rest.
            machine.clock.advance(5s);
            QTest::qWait(before + 1 >= lineCount - scansPerFigure / 2 ? 300 : 0);
        }
        return {medianOf(toLine), medianOf(toFrame)};
    }

private:
    void TestBody() override {}

    QString nextPlainBarcode()
    {
        while (true) {
            m_number = (m_number + 7919) % itemCount;
            const POSItem item = ItemCatalogue::item(m_number);
            if (!item.disabled && !item.isBatchRequired && !item.isSerialRequired && item.quantity > 0)
                return item.barcodes.front();
        }
    }

    int m_number = 0;
};

void salesScreen(benchmark::State &state)
{
    LargeTill till;
    for (auto _ : state) {
        const auto inShortCart = till.scanAt(10);
        const auto inLongCart = till.scanAt(200);
        state.counters["scan_to_line_ms"] = inShortCart.toLine;
        state.counters["scan_to_frame_ms"] = inShortCart.toFrame;
        state.counters["cart_growth"] = inLongCart.toLine / inShortCart.toLine;
        state.counters["cart_frame_growth"] = inLongCart.toFrame / inShortCart.toFrame;
        state.counters["sales_rss_mb"] = peakMegabytes();
    }
}
WINDOW_MEASUREMENT(salesScreen);

} // namespace
