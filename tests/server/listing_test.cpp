/*
 * Checks how filter values become listing parameters, and how the listing and action clients send
 * them to a sandbox server. Metadata declares the filters, getListParams combines it with the
 * user's values and the typed search text, and the client puts the resulting entries in its
 * request. The client tests then read the request as the server received it.
 */
#include "sandbox/sample/pharmacy.h"
#include "sandbox/server.h"
#include "server/listing/listing_clients.h"
#include "server/wire.h"
#include "support/base/manual_clock.h"
#include "support/base/testing.h"

namespace {

struct ListingClients : testing::Test
{
    sandbox::Server server;
    ManualClock clock;
    ApiCalls calls{clock};
    Credentials credentials{server.site().resolved(QUrl("/app/")), server.token()};
    DefaultListingClient invoices{calls, credentials, BusinessObjects::salesInvoice};
};

} // namespace

TEST(ListingFilters, OnlyDeclaredFiltersWithAValueAreSent)
{
    const auto metadata = fromJson<ListingMetadataOut>(Json::parse(R"({"search": {"id": "q", "title": ""}, "filters": [
        {"type": "DropDown", "id": "kind", "title": "", "lookups": [{"id": "a"}, {"id": "b"}], "initial_selections": ["a"]},
        {"type": "DateTime", "id": "from", "title": ""}, {"type": "Flag", "id": "paid", "title": ""},
        {"type": "Equality", "id": "q", "title": ""}, {"type": "Range", "id": "total", "title": ""}]})"));
    using Entries = std::vector<ListParams::Entry>;
    const QDateTime local(QDate(2025, 3, 5), QTime(9, 5));
    const QDateTime utc(local.date(), local.time(), Qt::UTC);
    // Without values, the search text and the initial selection are sent. An empty selection
    // removes "kind" altogether, whereas a null text for "q" falls back on the typed one. Of "b",
    // "x" and "a", the "x" goes because no lookup has it, and the rest keep the order of choice. A
    // false flag counts as a value and is sent. Entries follow the order of the declarations, and
    // only a UTC time ends in Z.
    const std::vector<std::pair<ListingFilterValues, Entries>> cases{
        {{}, {{"q", {"typed"}}, {"kind", {"a"}}}},
        {{{"kind", QStringList()}, {"q", QString()}, {"total", true}, {"other", true}}, {{"q", {"typed"}}}},
        {{{"kind", QStringList{"b", "x", "a"}}, {"q", QString("set")}, {"paid", false}, {"from", local}},
         {{"q", {"set"}}, {"kind", {"b", "a"}}, {"from", {"2025-03-05T09:05:00.000"}}, {"paid", {"false"}}}},
        {{{"from", utc}}, {{"q", {"typed"}}, {"kind", {"a"}}, {"from", {"2025-03-05T09:05:00.000Z"}}}},
    };
    for (const auto &[values, expected] : cases)
        EXPECT_EQ(getListParams(metadata, values, "typed").entries(), expected);
    // A DropDown takes a list of ids, so a single text is an error and is not quietly left out.
    EXPECT_ANY_THROW(getListParams(metadata, {{"kind", QString("a")}}));
}

TEST_F(ListingClients, ACustomersUnpaidInvoicesAreFiltered)
{
    const auto metadata =
        resultOf(DefaultListingMetaDataClient(calls, credentials, BusinessObjects::salesInvoice).getMetaData());
    const ListParams params =
        getListParams(metadata->data, {{"customer_id", QString(sandbox::sample::companyCustomer)},
                                       {"mode", QStringList{"Receive"}},
                                       {"status", QStringList{"Overdue", "Unpaid", "Partly Paid"}}});
    const auto items = resultOf(invoices.getList(9999, params)).value().data.items;
    // Several values travel in one parameter as a JSON array, while a single value is sent as
    // plain text, as the next test shows.
    EXPECT_EQ(server.lastRequest("listing").parameter("status"), R"(["Overdue","Unpaid","Partly Paid"])");
    // Guards the indexing below.
    ASSERT_EQ(items.size(), 2);
    EXPECT_GT(items[0].property("outstanding").value.value().toDouble(), 0);
    EXPECT_TRUE(items[0].link("pdf").url.contains(items[0].id));
}

TEST_F(ListingClients, KeysAndValuesCannotAddParameters)
{
    // The answer's data is an empty object, which the client reads as a page without items.
    server.answerData("listing", Json::object());
    ListParams params;
    params.set("a&b", {"1+1 &c=#"});
    EXPECT_TRUE(resultOf(invoices.getList(10, params, 20)).value().data.items.empty());
    // An "&" or "=" left unescaped in the key or the value would split into further parameters and
    // change this count.
    EXPECT_EQ(server.lastRequest("listing").parameters().size(), 4);
    EXPECT_EQ(server.lastRequest("listing").parameter("a&b"), "1+1 &c=#");
}

TEST_F(ListingClients, AnActionIsPostedBelowTheSitesPath)
{
    server.answerData(sandbox::anyOperation, Json::object());
    EXPECT_TRUE(resultOf(DefaultActionsClient(calls, credentials).submitAction("Call", "C-1", "")));
    const sandbox::Request request = server.requests().back();
    // The action goes below the /app/ path of the credentials' site, not to the root of the host.
    EXPECT_EQ(request.address, "/app/api/method/kivo_pos.api.submit_listing_action");
    EXPECT_EQ(request.body, R"({"module":"customer","action":"Call","itemId":"C-1","notes":""})");
}
