/*
 * Downloads items, prices, a PDF and spreadsheets through the sandbox's operations and reads them
 * back as a client would. Paged items are followed by their cursor until none are left, and
 * packages and workbooks are unpacked by unzip. The shop is changed directly between downloads, to
 * see that later answers bring the change.
 */
#include "counter.h"

#include "sandbox/operations/downloads.h"
#include "sandbox/sample/catalogue.h"

#include <QPdfDocument>
#include <QPdfSelection>
#include <QTemporaryFile>
#include <zip.h>

#include <set>

using namespace sandbox;

namespace {

using Downloads = CounterTest;

// Returns the contents of the files in the order of the archive, without their names.
std::vector<std::string> unzip(const QByteArray &bytes)
{
    // The archive reads from the given bytes without copying or freeing them (the 0), so they must
    // outlive it.
    zip_t *archive = zip_open_from_source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), 0, nullptr);
    std::vector<std::string> files;
    // The number of files read so far is the next index; the loop ends when zip_stat_index finds
    // no entry there.
    for (zip_stat_t entry; zip_stat_index(archive, files.size(), 0, &entry) == 0;) {
        zip_file_t *file = zip_fopen_index(archive, entry.index, 0);
        zip_fread(file, files.emplace_back(entry.size, ' ').data(), entry.size);
        zip_fclose(file);
    }
    // Closes the archive without writing anything back.
    zip_discard(archive);
    return files;
}

TEST_F(Downloads, PagesAndPackagesBringEveryItemOnceAndLaterOnlyChanges)
{
    // Taken before the items are generated, so that the packages start with the first generated
    // one.
    const int firstGenerated = shop.items.revision() + 1;
    generateItems(shop, 100, 7);
    packItems(shop, firstGenerated, 20, 2);
    shop.pageSize = 25;

    QString cursor;
    // Each page tells how many of the changed items are still to come.
    const auto downloadItems = [&](size_t changed) {
        // A multiset keeps an item that comes twice, which a set would hide.
        std::multiset<std::string> ids;
        for (int left = 1; left != 0;) {
            const Json page =
                call("get_item_master_data?api_version=6&pos_profile=Main+Counter" + cursor.toStdString());
            // A page may bring items directly and more of them in a package, so both are gathered
            // before counting.
            std::vector<Json> lists = {page["items"]};
            if (page.contains("package")) {
                for (const std::string &file : unzip(download(page["package"])))
                    lists.push_back(Json::parse(file));
            }
            for (const Json &list : lists) {
                for (const Json &item : list)
                    ids.insert(item["id"].get<std::string>());
            }
            // The cursor outlives this call, so the next download goes on where this one ended and
            // gets just the later changes.
            cursor = "&page=" + QUrl::toPercentEncoding(QString::fromStdString(page["next_page"]));
            left = page["num_left"];
            EXPECT_EQ(left, changed - ids.size());
        }
        return ids;
    };

    const auto ids = downloadItems(shop.items.size());
    EXPECT_EQ(ids.size(), shop.items.size());
    // The ids are sorted, so a duplicate would stand next to its twin.
    EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end());
    shop.items.change("GEN-000042").reprice(1);
    shop.items.change("GEN-000007").reprice(2);
    // The multiset sorts by id, hence GEN-000007 comes first although it was changed last.
    EXPECT_THAT(downloadItems(2), testing::ElementsAre("GEN-000007", "GEN-000042"));
}

TEST_F(Downloads, APreparedPricePageIsNotServedAfterAChange)
{
    const std::string prices = "get_item_price_master_data?pos_profile=Main+Counter";
    // Fetched before the pages are prepared, to show that preparing changes nothing in the answer.
    const Json fresh = call(prices);
    preparePages(shop);
    EXPECT_EQ(call(prices), fresh);
    shop.items.change(sample::ibuprofen).reprice(1);
    EXPECT_EQ(call(prices)["item_prices"].back()["price_list_rate"], 1.0);
}

TEST_F(Downloads, ALongInvoiceIsAReadablePdf)
{
    // 60 lines at 11.50 come to 690.00, which must appear on the last page.
    const Json answer = call(draft, cart(std::vector(60, line(sample::paracetamol, 1))));
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(download(answer["pdf"]));
    // The document is loaded by file name, so the written bytes have to leave the buffer first.
    file.flush();

    QPdfDocument document;
    ASSERT_EQ(document.load(file.fileName()), QPdfDocument::Error::None);
    EXPECT_GT(document.pageCount(), 1);
    EXPECT_THAT(document.getAllText(document.pageCount() - 1).text(), ContainsText("690.00"));
}

TEST_F(Downloads, TheQuotationTemplateCanBeUploadedAsItIs)
{
    Json request = Json::parse(R"({"quotation_id": null, "customer": "CUST-00001", "currency": "SAR",
        "timestamp": "2026-01-02T03:04:05.000Z", "grand_total_discount_percentage": 0.0,
        "grand_total_discount_value": 0.0, "valid_till": null, "items": []})");
    request["shift"] = shift;
    // The template goes back unedited, as Base64 within the JSON.
    request["csv_file"] = send("download_quotation_items_template?api_version=1").body.toBase64().toStdString();
    const Json answer = call("validate_quotation?api_version=4", request);
    EXPECT_EQ(answer["grand_total"], 264.5);
    EXPECT_THAT(unzip(download(answer["excel"])).back(), testing::HasSubstr("<v>264.5</v>"));
}

} // namespace
