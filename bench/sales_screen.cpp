// The sales screen in the real window over a large catalogue: scanning into a short and a long cart, to the line and to
// the next frame that the window draws; the longest that the window's thread is held up, from the moment the catalogue
// is there, through the readying of its look-ups, the opening of the screen, a first scan and typed searches, to the
// last scan of the first long cart; the most memory that the till has held by then; and, in rounds of new sales, how
// much longer a scan takes in the long cart than in the short one.

#include "app/composition.h"
#include "bench/frame_clock.h"
#include "bench/measurement.h"
#include "components/items/list/item_list_controller.h"
#include "components/sale/sales_transaction_controller.h"
#include "services/session/pos_session.h"
#include "storage/database.h"
#include "support/app/sales_journey.h"
#include "support/storage/item_catalogue.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTest>

namespace {

constexpr int scansPerFigure = 21;
// Of a short and a long cart each. The median of five rounds' own ratios, each of the least of 21 scans in either cart,
// set the long cart at 0.77 times the short one in one run and 0.98 in the next.
constexpr int growthRounds = 9;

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
        Spread toLine;
        Spread toFrame;
    };

    explicit LargeTill(int itemCount) : m_itemCount(itemCount)
    {
        layout = Layout::Landscape;
        launchAtTill();
        const POSDatabaseController &db = session()->dbController();
        ItemCatalogue::store(db.getPOSItemRepository(), itemCount);
        // Storing the catalogue is the measurement's own work; all that the till does with it from here on is watched.
        m_stalls.emplace();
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

    // Clears the cart for the next customer, as the cashier confirms it.
    using SalesJourney::clearSale;

    // As the first customer comes while the look-ups may still be readied.
    void scanFirst() { scan(nextPlainBarcode()); }

    // Replaces the text of the search field key by key, as a cashier types, and waits until what it finds is on the
    // screen.
    void search(const QString &text)
    {
        ItemListController &list = *sale().itemList();
        ui().click("itemSearch");
        ui().press(Qt::CTRL | Qt::Key_A);
        ui().press(Qt::Key_Backspace);
        for (const QChar character : text) {
            ui().type(character);
            // Quicker than the pause that makes the field search.
            machine.clock.advance(150ms);
            QTest::qWait(150);
        }
        machine.clock.advance(500ms);
        waitUntil([&] { return list.search()->query() == text && !list.results()->isLoading(); },
                  "a search for " + text);
        m_frames->waitForFrameAfter(m_frames->now());
    }

    // Once every part of readying the look-ups has been done.
    void waitUntilReady()
    {
        const POSDatabase &database = session()->dbController().database();
        while (database.isPreparing())
            QTest::qWait(10);
    }

    double longestStallMs() const { return m_stalls->longestMs(); }

    // The scans around that length of the cart.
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
        return {Spread::of(toLine), Spread::of(toFrame)};
    }

private:
    void TestBody() override {}

    QString nextPlainBarcode()
    {
        while (true) {
            m_number = (m_number + 7919) % m_itemCount;
            const POSItem item = ItemCatalogue::item(m_number);
            if (ItemCatalogue::isPlain(item))
                return item.barcodes.front();
        }
    }

    int m_itemCount;
    int m_number = 0;
    std::optional<StallWatch> m_stalls;
    std::optional<FrameClock> m_frames;
};

void salesScreen(benchmark::State &state)
{
    LargeTill till(itemCountOf(state));
    for (auto _ : state) {
        till.scanFirst();
        // A word that many items have, and one that none has, after which the list shows every item again.
        for (const QString &text : {"syrup", "no such item", ""})
            till.search(text);
        const auto inShortCart = till.scanAt(10);
        till.scanAt(200);
        const auto set = [&](const std::string &name, double value, const Spread &spread) {
            setFigure(state, figure(state, name), value, spread);
        };
        set("scan_to_line_ms", inShortCart.toLine.median, inShortCart.toLine);
        set("scan_to_frame_ms", inShortCart.toFrame.median, inShortCart.toFrame);
        // The longest that the first customers saw, and the most memory, which more rounds could only raise.
        set("sales_stall_ms", till.longestStallMs(), Spread::once(till.longestStallMs()));
        // Once nothing is readied any more, which would hold memory of its own.
        till.waitUntilReady();
        set("sales_rss_mb", peakMegabytes(), Spread::once(peakMegabytes()));

        // The long cart against the short one in rounds of both, each a new sale, once the look-ups are ready: the
        // first short cart shares its minute with their readying and with the searches, and within a run the scans
        // to the line vary eightfold.
        std::vector<double> shortLines;
        std::vector<double> longLines;
        std::vector<double> frameGrowths;
        for (int round = 0; round < growthRounds; ++round) {
            till.clearSale();
            const auto shortCart = till.scanAt(10);
            const auto longCart = till.scanAt(200);
            shortLines.push_back(shortCart.toLine.least);
            longLines.push_back(longCart.toLine.least);
            frameGrowths.push_back(longCart.toFrame.median / shortCart.toFrame.median);
        }
        // By the least scan of either cart in all rounds, as other work of the machine only ever lengthens one.
        const double shortest = Spread::of(shortLines).least;
        const Spread longest = Spread::of(longLines);
        const Spread growth = longest.over(shortest);
        set("cart_growth", growth.least, growth);
        const Spread frameGrowth = Spread::of(frameGrowths);
        set("cart_frame_growth", frameGrowth.median, frameGrowth);
    }
}
CATALOGUE_WINDOW_MEASUREMENT(salesScreen);

} // namespace
