// The sales screen in the real window over a large catalogue: scanning into a short and a long cart, to the line and to
// the next frame that the window draws, the longest that the window's thread is held up, and the memory.

#include "app/composition.h"
#include "bench/measurement.h"
#include "components/sale/sales_transaction_controller.h"
#include "services/session/pos_session.h"
#include "support/app/sales_journey.h"
#include "support/storage/item_catalogue.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTest>

#include <atomic>

namespace {

constexpr int scansPerFigure = 21;

// When the window's next frame after a moment is on the screen. The render loop may have a thread of its own.
class FrameClock
{
public:
    explicit FrameClock(QQuickWindow &window)
    {
        m_clock.start();
        // Notes the first time of a signal once the time before it has been noted.
        const auto stampAfter = [&](auto signal, const std::atomic<qint64> &before, std::atomic<qint64> &stamp) {
            QObject::connect(
                &window, signal, &m_context,
                [this, &before, &stamp] {
                    if (before >= 0 && stamp < 0)
                        stamp = now();
                },
                Qt::DirectConnection);
        };
        // The frame that has taken in the state of the items, rather than one that was being drawn already.
        stampAfter(&QQuickWindow::afterSynchronizing, m_after, m_synchronized);
        stampAfter(&QQuickWindow::frameSwapped, m_synchronized, m_shown);
    }

    qint64 now() const { return m_clock.nsecsElapsed(); }

    // The milliseconds from the moment to the next frame shown after it.
    double waitForFrameAfter(qint64 moment)
    {
        m_shown = -1;
        m_synchronized = -1;
        m_after = moment;
        waitUntil([&] { return m_shown >= 0; }, "a frame");
        m_after = -1;
        return double(m_shown - moment) / 1e6;
    }

private:
    QElapsedTimer m_clock;
    QObject m_context;
    std::atomic<qint64> m_after = -1;
    std::atomic<qint64> m_synchronized = -1;
    std::atomic<qint64> m_shown = -1;
};

// The longest time between two turns of the window's event loop.
class StallWatch
{
public:
    StallWatch()
    {
        m_ticks.setTimerType(Qt::PreciseTimer);
        m_ticks.callOnTimeout([this] {
            m_longestMs = std::max(m_longestMs, double(m_sinceTick.nsecsElapsed()) / 1e6);
            m_sinceTick.start();
        });
        m_sinceTick.start();
        m_ticks.start(1ms);
    }

    double longestMs() const { return m_longestMs; }

private:
    QTimer m_ticks;
    QElapsedTimer m_sinceTick;
    double m_longestMs = 0;
};

class LargeTill : public SalesJourney
{
public:
    struct Timing
    {
        double toLine = 0;
        double toFrame = 0;
    };

    explicit LargeTill(int itemCount) : m_itemCount(itemCount)
    {
        layout = Layout::Landscape;
        launchAtTill();
        const POSDatabaseController &db = session()->dbController();
        ItemCatalogue::store(db.getPOSItemRepository(), itemCount);
        // As when the session opens, which it has done before the catalogue was there.
        db.prepareLookups();
        POSProfileData profile = session()->profileData();
        profile.priceList = "Retail";
        profile.itemGroups = ItemCatalogue::groups();
        resultOf(db.getPOSProfileRepository().savePOSProfileSetting(profile));
        enterSales();
        unplug();
        toggleOnline();
        ui().item("itemCard");
        m_frames.emplace(app().window.window());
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
            const qint64 scanned = m_frames->now();
            machine.scanner.scan(barcode);
            waitUntil([&] { return lines.count() > before; }, barcode);
            const double added = double(m_frames->now() - scanned) / 1e6;
            const double drawn = m_frames->waitForFrameAfter(m_frames->now());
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
            m_number = (m_number + 7919) % m_itemCount;
            const POSItem item = ItemCatalogue::item(m_number);
            if (!item.disabled && !item.isBatchRequired && !item.isSerialRequired && item.quantity > 0)
                return item.barcodes.front();
        }
    }

    int m_itemCount;
    int m_number = 0;
    std::optional<FrameClock> m_frames;
};

void salesScreen(benchmark::State &state)
{
    LargeTill till(itemCountOf(state));
    for (auto _ : state) {
        const StallWatch stalls;
        const auto inShortCart = till.scanAt(10);
        const auto inLongCart = till.scanAt(200);
        const auto set = [&](const std::string &name, double value) { state.counters[figure(state, name)] = value; };
        set("scan_to_line_ms", inShortCart.toLine);
        set("scan_to_frame_ms", inShortCart.toFrame);
        set("cart_growth", inLongCart.toLine / inShortCart.toLine);
        set("cart_frame_growth", inLongCart.toFrame / inShortCart.toFrame);
        set("sales_stall_ms", stalls.longestMs());
        set("sales_rss_mb", residentMegabytes());
    }
}
CATALOGUE_WINDOW_MEASUREMENT(salesScreen);

} // namespace
