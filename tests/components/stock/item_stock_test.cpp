/*
 * Opens the stock dialog for a medicine against the sandbox server and checks what its controller
 * makes of the reply. Each test changes the server's next answer first, then goes through open(),
 * which returns once loading has ended, so the table, totals and error can be read at once.
 */
#include "components/stock/stock_dialogs.h"
#include "components/stock/warehouses/item_stock_controller.h"
#include "sandbox/sample/pharmacy.h"
#include "support/session/test_session.h"

namespace {

struct OtherWarehouses : SessionTest
{
    std::shared_ptr<ItemStockController> open()
    {
        showItemStockAvailability(session, sandbox::sample::paracetamol);
        const auto dialog = navigator.top<ItemStockController>();
        // Loading must already have begun here; otherwise the wait below would end at once and
        // prove nothing.
        EXPECT_TRUE(dialog->isLoading());
        waitUntil([&] { return !dialog->isLoading(); });
        return dialog;
    }
};

TEST_F(OtherWarehouses, MarksEachShortageAndSumsTheColumns)
{
    server.editData("get_item_stock", [](auto &data) {
        data["items"][0]["warehouse_stock"] = Json::parse(R"([
            {"warehouse": "North", "qty": 0.1, "reserved_qty": -2, "qty_in_transit": -0.0, "ordered_qty": 0},
            {"warehouse": "South", "qty": 0.2, "reserved_qty": 5, "qty_in_transit": 1, "ordered_qty": 4}])");
    });
    const auto dialog = open();

    EXPECT_EQ(server.lastRequest("get_item_stock").json()["requested_type"], "OtherWarehouses");
    // The flags follow the order quantity, reserved, in transit, ordered. The -2 is marked, and so
    // is -0.0, while a plain 0 is not.
    EXPECT_EQ(dialog->warehouses()->value(0, "shortages").toList(), QVariantList({false, true, true, false}));
    // Reserved stock adds up with its sign, -2 + 5 = 3.0, and 0.1 + 0.2 must read 0.3 without a
    // binary rounding tail.
    EXPECT_EQ(dialog->totals(), QStringList({"0.3", "3.0", "1.0", "4.0"}));
}

TEST_F(OtherWarehouses, TellsAFailureFromAnAnswerWithoutItems)
{
    server.refuse("get_item_stock", "Busy", "Stocktaking is under way.");
    EXPECT_EQ(open()->error(), "Stocktaking is under way.");

    server.answerData("get_item_stock", {{"items", Json::array()}});
    const auto dialog = open();
    EXPECT_EQ(dialog->error(), "");
    EXPECT_TRUE(dialog->warehouses()->isEmpty());
}

} // namespace
