/*
 * Drives the list models first on their own and then inside a view. The model tests answer held
 * fetches by hand and in any order, so that late, superseded and failed answers can be told apart.
 * The view test reaches the same model through clicks, scrolling and keys. Fetches are counted
 * from 0 in the order they were made, and the numbers passed to `answer` rely on no extra fetch
 * having slipped in.
 */
#include "kit_fixture.h"

#include "core/localizations.h"
#include "sample_page.h"
#include "support/base/captured_log.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using testing::ElementsAre;

TEST(RecordListModel, SettingRowsUpdatesThemInPlace)
{
    struct Batch
    {
        QString name;
        std::optional<QString> expiry;
    };
    // The tester aborts the run as soon as the model's row signals and its contents disagree, so
    // the growing and shrinking below is checked without further expectations.
    RecordListModel<Batch> model(nullptr, {{"name", &Batch::name}, {"expiry", &Batch::expiry}});
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QSignalSpy resets(&model, &RecordList::modelReset);

    model.setRows({{"A"}, {"B"}, {"C"}});
    model.setRows({{"D", "2030"}});
    // Row 0 held "2030" until now. "E" brings no expiry, so the old value has to go, and an absent
    // optional reads as an empty string.
    model.setRows({{"E"}, {"F", "2031"}});
    // Only two rows are left, so position 7 is out of range and the call must change nothing.
    model.removeAt(7);
    EXPECT_EQ(model.count(), 2);
    EXPECT_EQ(model.value(0, "expiry"), QVariant(QString()));
    EXPECT_EQ(model.value(1, "expiry").toString(), "2031");
    EXPECT_TRUE(resets.isEmpty());
}

// Four fetches come of six calls: 0 from the first refresh, 1 from the first `loadMore` (the
// second is ignored while that one runs), then 2 and 3 from the two refreshes.
TEST(PagedListModel, DropsSupersededAnswersAndOutlivesItsScreen)
{
    ManualClock clock;
    auto page = makeController<SamplePage>(clock);
    page->rows.refresh();
    page->answer(0, 20);
    page->rows.loadMore();
    page->rows.loadMore();
    page->rows.refresh();
    page->rows.refresh();
    ASSERT_EQ(page->fetches.size(), 4u);

    page->answer(1, 20);
    EXPECT_TRUE(page->rows.isLoading() && page->rows.isEmpty());
    // Fetch 3 is the latest, so its two rows stand although fetch 2 answers after it with 20. So
    // short a page also ends the list.
    page->answer(3, 2);
    page->answer(2, 20);
    EXPECT_THAT(page->rows.rows(), ElementsAre(0, 1));
    EXPECT_TRUE(page->rows.isComplete());

    page->rows.refresh();
    // The pending fetch keeps the controller alive after its last outside owner has let go. Its
    // answer must find a living object, add no rows, and then release the controller.
    const QPointer<SamplePage> closed = page.get();
    page->close();
    page.reset();
    processEvents();
    ASSERT_TRUE(closed);
    closed->answer(4, 20);
    EXPECT_TRUE(closed->rows.isEmpty());
    waitUntil([&] { return !closed; });
}

// So that a fetch that takes long, such as a search, can stop as soon as another refresh replaces it.
TEST(PagedListModel, TellsAFetchWhenItIsSupersededAndTakesItsStopForNoFailure)
{
    const CapturedLog log;
    std::vector<PageRequest> requests;
    std::vector<Deferred<bool>> answers;
    // The parameters are taken by value, so the coroutine keeps its own copies when `answers`
    // grows and moves its elements.
    const auto fetch = [](PageRequest request, Deferred<bool> answered) -> Task<Result<std::vector<int>>> {
        co_await answered;
        if (request.request->isSuperseded())
            throw std::runtime_error("superseded");
        co_return Result<std::vector<int>>(std::vector<int>{1, 2});
    };
    PagedListModel<int> rows(nullptr, {}, [&](PageRequest request) {
        requests.push_back(request);
        return fetch(request, answers.emplace_back());
    });
    rows.refresh();
    rows.refresh();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].request->isSuperseded());
    EXPECT_FALSE(requests[1].request->isSuperseded());

    // The first fetch now wakes, sees that it was superseded and throws. That must neither end the
    // loading state of the second nor be logged as a failure.
    answers[0].resolve(true);
    EXPECT_TRUE(rows.isLoading());
    answers[1].resolve(true);
    EXPECT_EQ(rows.count(), 2);
    EXPECT_FALSE(log.text().contains("Failed"));

    // Clearing supersedes even a request that has already been answered.
    rows.clear();
    EXPECT_TRUE(requests[1].request->isSuperseded());
}

TEST(PagedListModel, ASinglePageEndsTheListAndAnExceptionIsAFailure)
{
    bool throws = true;
    const auto fetch = [](bool fails, PageRequest request) -> Task<Result<std::vector<int>>> {
        if (fails)
            throw std::runtime_error("disk I/O error");
        co_return Result<std::vector<int>>(std::vector<int>(static_cast<std::size_t>(request.size)));
    };
    // Six rows fill the page of six, which would normally leave more to load. `isSinglePage` is
    // what makes the later `loadMore` do nothing.
    PagedListModel<int> rows(nullptr, {}, [&](PageRequest request) { return fetch(throws, request); },
                             {.pageSize = 6, .isSinglePage = true});
    rows.refresh();
    // The user is shown the general message, not the text of the exception.
    EXPECT_EQ(rows.error(), valueOf("list_load_failed"));
    throws = false;
    rows.retry();
    rows.loadMore();
    EXPECT_EQ(rows.count(), 6);
}

struct PagedViewTest : KitFixture, testing::WithParamInterface<const char *>
{};

TEST_P(PagedViewTest, LoadsAsItScrollsRetriesAndRefreshes)
{
    const auto page = makeController<SamplePage>(clock);
    // Waits for the fetch with that number and checks that it is the newest, so a view that asks
    // twice for one page fails here.
    const auto waitForFetch = [&](std::size_t fetch) {
        ui.waitFor([&] { return page->fetches.size() > fetch; }, "a fetch");
        EXPECT_EQ(page->fetches.size(), fetch + 1);
        return page->fetches[fetch];
    };
    const auto scrollToEnd = [&] { QMetaObject::invokeMethod(ui.item("list"), "positionViewAtEnd"); };
    views.push({GetParam(), page});
    page->rows.refresh();
    EXPECT_TRUE(ui.has("listLoading"));
    waitForFetch(0).answer.resolve(std::unexpected("Server is down"));
    EXPECT_TRUE(ui.shows("Server is down"));

    ui.click("retry");
    page->answer(1, 20);
    ui.click("row");
    // Showing the first 20 rows must not fetch the next page before anyone scrolls.
    EXPECT_EQ(page->fetches.size(), 2u);

    scrollToEnd();
    waitForFetch(2).answer.resolve(std::unexpected("Timed out"));
    EXPECT_EQ(page->rows.count(), 20);
    ui.click("retry");
    // A failed further page keeps the 20 rows, and the retry asks again from offset 20. Five more
    // rows then end at "Row 24".
    EXPECT_EQ(waitForFetch(3).request.offset, 20);
    page->answer(3, 5);
    scrollToEnd();
    ui.waitForText("Row 24");

    ui.item("list")->forceActiveFocus();
    ui.press(Qt::Key_F5);
    EXPECT_EQ(waitForFetch(4).request.offset, 0);
    page->answer(4, 0);
    EXPECT_TRUE(ui.has("listEmpty"));

    // Pages too short to fill the view follow one another without any scrolling.
    page->rows.setOptions({.pageSize = 2});
    // Pulling the list down refreshes it. Two rows fill a page of two but not the view, so fetch 6
    // follows by itself, and its single row ends the list.
    ui.drag("list", {0, 300});
    waitForFetch(5);
    page->answer(5, 2);
    waitForFetch(6);
    page->answer(6, 1);
}

INSTANTIATE_TEST_SUITE_P(Views, PagedViewTest, testing::Values("SampleList", "SampleGrid"));
