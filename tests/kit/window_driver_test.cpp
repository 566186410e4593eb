#include "kit_fixture.h"

#include <QTimer>

using namespace std::chrono_literals;

namespace {

struct WindowDriverTest : KitFixture
{
    std::shared_ptr<Controller> page = makeController<Controller>();

    void SetUp() override
    {
        views.push({"SettlesLate", page});
        ui.settle();
    }
};

Task<> afterAWhile(std::shared_ptr<bool> hasEnded)
{
    const Deferred<bool> woken;
    QTimer::singleShot(150ms, [woken] { woken.resolve(true); });
    co_await woken;
    *hasEnded = true;
}

Task<> until(Deferred<bool> answer, std::shared_ptr<bool> hasEnded)
{
    co_await answer;
    *hasEnded = true;
}

} // namespace

// Whatever frame the layout ends in, the test reads where it ended.
TEST_F(WindowDriverTest, ReadsAPlaceOnlyOnceTheWindowHasLaidItselfOutAfterAnAction)
{
    ui.click("grow");
    EXPECT_EQ(ui.item("below")->y(), ui.item("grow")->height() + 110);
}

TEST_F(WindowDriverTest, ATaskThatNothingHoldsUpHasEndedBeforeTheWindowIsRead)
{
    const auto hasEnded = std::make_shared<bool>(false);
    startTask(afterAWhile(hasEnded));
    EXPECT_TRUE(ui.has("block"));
    EXPECT_TRUE(*hasEnded);
}

// A task that waits on the test, such as for a held answer, is settled as it waits, and what it does once it is let go
// is settled before the next reading.
TEST_F(WindowDriverTest, ATaskThatWaitsOnTheTestDoesNotHoldTheWindowUp)
{
    const Deferred<bool> answer;
    const auto hasEnded = std::make_shared<bool>(false);
    startTask(until(answer, hasEnded));
    EXPECT_TRUE(ui.has("block"));
    EXPECT_FALSE(*hasEnded);

    answer.resolve(true);
    const auto hasEndedToo = std::make_shared<bool>(false);
    startTask(afterAWhile(hasEndedToo));
    ui.click("grow");
    EXPECT_TRUE(*hasEnded);
    EXPECT_TRUE(*hasEndedToo);
    EXPECT_EQ(ui.item("below")->y(), ui.item("grow")->height() + 110);
}
