/*
 * Checks the document lists of a cashier: orders ready to pay, paid invoices, approvals and
 * prepayments. The lists load from a test server, whose recorded requests show which search,
 * filter, sort order and offset were sent. Whatever a list passes on to the cashier is recorded as
 * a text such as "order SO-00003", so one comparison covers the action, the document and its
 * options. Lists load in the background, so a test waits for them before it reads or picks a row.
 */
#include "components/orders/approvals/approval_dialog_controller.h"
#include "components/orders/prepayments/prepayments_cubit.h"
#include "core/localizations.h"
#include "domain/events/bus_events.h"
#include "sandbox/sample/pharmacy.h"
#include "support/orders/recorded_cashier.h"
#include "support/session/test_session.h"

using enum SalesOperationMode;

namespace {

struct CashierListsTest : SessionTest
{
    static void waitFor(DocumentList &list)
    {
        waitUntil([&] { return !list.rows()->isLoading(); });
    }

    static QString idAt(DocumentList &list, int row)
    {
        return list.rows()->value(row, "summary").value<DocumentSummary>().id;
    }

    // Waits for the first tab before changing to the wanted one, so the last recorded request is
    // that of the wanted tab. The list is asked for again after the change, because it depends on
    // the tab.
    std::shared_ptr<ApprovalDialogController> showApprovals(const ApprovalOptions &options, int tab = 0)
    {
        lists.showApprovals(options);
        const auto dialog = navigator.top<ApprovalDialogController>();
        waitFor(*dialog->list());
        dialog->selectTab(tab);
        waitFor(*dialog->list());
        return dialog;
    }

    // Copies of the ready order.
    void addOrders(int count, const std::function<void(sandbox::Sale &)> &edit = [](sandbox::Sale &) {})
    {
        for (int i = 0; i < count; ++i) {
            // Copied by value, since push_back below may move the stored sales.
            sandbox::Sale order = server.shop().sale(sandbox::sample::readyOrder);
            // Gives each copy its own id with a prefix that a test can search for. The edit comes
            // afterwards and can still change everything.
            order.id = server.shop().nextId("COPY");
            edit(order);
            server.shop().sales.push_back(order);
        }
    }

    // Looks at the latest order search only. An empty optional means that the parameter was not
    // sent at all.
    std::optional<QString> sent(const QString &key) { return server.lastRequest("search_orders").parameter(key); }
    std::size_t orderSearches() { return server.requests("search_orders").size(); }

    // The two references below lead into this object, so it is declared before them.
    std::shared_ptr<RecordedCashier> cashier = makeController<RecordedCashier>(session);
    CashierLists &lists = cashier->lists;
    OrderList &ready = *lists.readyToPay();
};

} // namespace

TEST(ApprovalTabs, FollowTheModeAndTheProfile)
{
    // Writes the tabs as one text and marks those that list invoices with an asterisk; the others
    // list orders.
    const auto describe = [](const ApprovalOptions &options) {
        QStringList tabs;
        for (const ApprovalTab &tab : approvalTabsFor(options))
            tabs << tab.title() + (tab.listsInvoices ? "*" : "");
        return tabs.join(", ");
    };
    EXPECT_EQ(describe({Cashier}), "Credit limit*");
    // The two flags put the overdue and discount tabs in front, so they shift the index of the
    // credit limit tab from 0 to 2.
    EXPECT_EQ(describe({Cashier, true, true}), "Overdue*, Discount*, Credit limit*");
    EXPECT_EQ(describe({SimplePOS}), "Credit limit, Credit facility");
    EXPECT_EQ(describe({.mode = Sales, .showApprovalDiscount = true}), "Discount, Credit limit, Credit facility");
    // In the combined mode the credit limit has two tabs, one for invoices and one for orders,
    // while overdue and discount list orders here.
    EXPECT_EQ(describe({CashierAndSales, true, true}),
              "Overdue, Discount, Credit limit*, Credit limit orders, Credit facility");
}

TEST_F(CashierListsTest, EachApprovalTabListsFiltersAndLoadsOnlyWhatIsApproved)
{
    // The tab numbers count with both flags on: in the combined mode 2 is the invoices' credit
    // limit and 3 that of the orders. In the expected call, %1 stands for the id of the picked
    // document.
    const struct
    {
        SalesOperationMode mode;
        int tab;
        const char *reason;
        QString call;
        std::optional<QString> sort;
    } cases[] = {
        {Cashier, 0, "Customer Overdue Exceeded", "invoice %1"},
        {Cashier, 1, "Item Maximum Discount Exceeded", "invoice %1"},
        {CashierAndSales, 2, "POSProfile Credit Limit Exceeded", "invoice %1"},
        {CashierAndSales, 0, "Customer Overdue Exceeded", "order %1 readOnly fromApproval"},
        {CashierAndSales, 1, "Item Maximum Discount Exceeded", "order %1 readOnly fromApproval"},
        {CashierAndSales, 3, "POSProfile Credit Limit Exceeded", "order %1 readOnly", "creation_desc"},
        {Sales, 2, "POSProfile Credit Limit Exceeded", "order %1 readOnly", "creation_desc"},
        {Sales, 3, "Customer Has No Credit Limit", "order %1 readOnly", "creation_desc"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.call.toStdString() + ": " + each.reason);
        const bool isInvoice = each.call.startsWith("invoice");
        // Removes what earlier cases or the sample data left for approval, so that the two
        // documents added next are the only ones to be listed.
        std::erase_if(server.shop().sales, [](const sandbox::Sale &sale) { return !sale.approval.empty(); });
        // One document of each state, both with the tab's reason: the list shows two, and the
        // filters below separate them.
        for (const char *approval : {sandbox::approved, sandbox::waitingForApproval}) {
            addOrders(1, [&](sandbox::Sale &held) {
                held.kind = isInvoice ? sandbox::Sale::Kind::Invoice : sandbox::Sale::Kind::Order;
                held.status = sandbox::Sale::Status::Draft;
                held.blockReason = each.reason;
                held.approval = approval;
            });
        }
        prompts.toasts.clear();
        cashier->calls.clear();

        const auto dialog = showApprovals({each.mode, true, true}, each.tab);
        DocumentList &list = *dialog->list();
        EXPECT_EQ(list.rows()->count(), 2);
        // Also checks that no sort order is sent where the case names none.
        EXPECT_EQ(server.lastRequest(isInvoice ? "search_invoices" : "search_orders").parameter("sort"), each.sort);

        // Choice 1 leaves the document that is still waiting. Picking it gives a message, and the
        // dialog stays open.
        list.filterByApprovalStatus(1);
        waitFor(list);
        ASSERT_EQ(list.rows()->count(), 1);
        list.pick(0);
        EXPECT_EQ(prompts.toasts, QStringList{valueOf(isInvoice ? "invoice_not_approved" : "order_not_approved")});
        EXPECT_FALSE(dialog->isClosed());

        list.filterByApprovalStatus(3);
        waitFor(list);
        list.pick(0);
        // The second pick must be ignored, as the single recorded call shows.
        list.pick(0);
        settle();
        EXPECT_TRUE(navigator.views.empty());
        EXPECT_EQ(cashier->calls, QStringList{each.call.arg(idAt(list, 0))});
        // Resets the approval filter, so the next case starts with documents of every state.
        events.fire(TransactionClearedEvent{});
    }
}

TEST_F(CashierListsTest, AnApprovalListKeepsItsOwnSearchAndLosesItsFilterWithTheSale)
{
    auto dialog = showApprovals({Sales});
    dialog->list()->search()->edit("SO-");
    dialog->list()->search()->submit();
    dialog->list()->filterByApprovalStatus(2);
    dialog->close();
    settle();

    // The second tab has to start without the search and the filter that were set on the first.
    dialog = showApprovals({Sales}, 1);
    EXPECT_EQ(sent("search"), std::nullopt);
    EXPECT_EQ(sent("approval_status"), std::nullopt);
    // Back on the first tab both are sent again, although the dialog in which they were set has
    // been closed.
    dialog->selectTab(0);
    dialog->close();
    settle();
    EXPECT_EQ(sent("search"), "SO-");
    EXPECT_EQ(sent("approval_status"), "Rejected");

    // The end of the sale drops the filter but not the search text.
    events.fire(TransactionClearedEvent{});
    showApprovals({Sales});
    EXPECT_EQ(sent("search"), "SO-");
    EXPECT_EQ(sent("approval_status"), std::nullopt);
}

TEST_F(CashierListsTest, PagesBelongToTheLastSearchWhichIsTrimmedAndNotRepeated)
{
    // Five more than the 20 rows of a page, so a second page is needed.
    addOrders(25);
    ready.search()->edit("COP");
    // One millisecond short of the 800 ms pause: "COP" is never sent, because the next edit starts
    // the pause again.
    clock.advance(799ms);
    ready.search()->edit(" COPY ");
    clock.advance(800ms);
    settle();
    ready.search()->edit("COPY");
    // The text equals the last search once that one is trimmed, so submitting it sends nothing.
    ready.search()->submit();
    ready.search()->edit("still typing");
    // The clock stands still, so the newer text is not searched, and the next page has to continue
    // the search for "COPY".
    ready.rows()->loadMore();
    settle();
    // One request for the first page and one for the second, which starts at offset 20 and brings
    // the remaining 5.
    EXPECT_EQ(orderSearches(), 2u);
    EXPECT_EQ(sent("search"), "COPY");
    EXPECT_EQ(sent("offset"), "20");
    EXPECT_EQ(ready.rows()->count(), 25);
    EXPECT_TRUE(ready.rows()->isComplete());

    // Clearing the sale empties the search field and loads the list from the start again.
    events.fire(TransactionClearedEvent{});
    settle();
    EXPECT_EQ(ready.search()->text(), "");
    EXPECT_EQ(sent("search"), std::nullopt);
    EXPECT_EQ(sent("offset"), "0");
}

TEST_F(CashierListsTest, TheCashiersListsReportAFailureOnceAndPassTheirActionsOn)
{
    server.refuse("search_orders", "Refused", "Not today");
    ready.refresh();
    settle();
    // The refusal is used up, so this refresh fills the list and adds no second error.
    ready.refresh();
    server.shop().sale(sandbox::sample::paidInvoice).approval = sandbox::approved;
    InvoiceList &paid = *lists.paid();
    paid.refresh();
    settle();
    EXPECT_EQ(prompts.errors, QStringList{"Not today"});
    EXPECT_EQ(server.lastRequest("search_invoices").parameter("payment_status"), "Ready To Pay");

    ready.pick(0);
    ready.stop(1);
    // Tries every row and also the index just past the last one. Only one return may be recorded,
    // so the other rows and the missing one have to be ignored.
    for (int row = 0; row <= paid.rows()->count(); ++row)
        paid.startReturn(row);
    EXPECT_EQ(cashier->calls,
              (QStringList{"order " + idAt(ready, 0) + " readOnly", "stop " + idAt(ready, 1), "return SINV-00001"}));
}

TEST_F(CashierListsTest, ThePrepaidPickerLeavesItsErrorOnRefreshAndOnSearch)
{
    lists.showPrepayments();
    OrderList &orders = *navigator.top<PrepaymentsCubit>()->orders();
    waitFor(orders);
    // The first round leaves the error by a refresh, the second by a search.
    for (const bool bySearch : {false, true}) {
        server.refuse("search_orders", "Refused", "Not today");
        orders.refresh();
        waitFor(orders);
        EXPECT_EQ(orders.rows()->error(), "Not today");
        // The search text has not changed, which would normally send nothing; after a failure the
        // same search has to load again.
        bySearch ? orders.search()->submit() : orders.refresh();
        waitFor(orders);
        ASSERT_EQ(orders.rows()->count(), 1);
    }
    orders.pick(0);
    settle();
    EXPECT_EQ(cashier->calls, QStringList{"order SO-00003"});
    // Here the error is shown in the list itself and not as a prompt, unlike in the cashier's own
    // lists.
    EXPECT_EQ(prompts.errors, QStringList{});
}
