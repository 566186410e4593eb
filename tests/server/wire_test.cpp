/*
 * Checks the field lists that turn structs into JSON and back. A single wireFields function names
 * each field once, and both fromJson and toJson run through it, so reading and writing cannot
 * drift apart. The tests send a line through both directions and then break one value at a time to
 * see the exact error.
 */
#include "server/wire.h"

#include "support/base/testing.h"

namespace {

struct Line
{
    double quantity = 0;
    int number = 0;
    std::optional<QString> batch;
    std::optional<QString> notes;
    bool isOffer = true;
    bool isApplied = false;
    QUrl pdf;
    std::vector<TitledItem> units;
};

void wireFields(Wire &wire, Line &line)
{
    wire.field("quantity", line.quantity);
    // A fraction is cut towards zero, so -2.7 is read as -2.
    wire.field("number", line.number);
    // An empty batch is written as null, while the empty notes on the next line are left out of
    // the output.
    wire.field("batch", line.batch);
    wire.omittable("notes", line.notes);
    // A null in the input keeps the member's initial value, here true.
    wire.defaulted("is_offer", line.isOffer);
    wire.converted<QString>(
        "status", line.isApplied, [](const QString &status) { return status == "Applied"; },
        [](bool isApplied) { return isApplied ? "Applied" : "Open"; });
    // Checked for its type when present, but never written.
    wire.dropped<std::optional<QString>>("unused");
    wire.object("links", [&line](Wire &links) { links.field("pdf", line.pdf); });
    wire.field("units", line.units);
    // Written each time, although the input need not have it.
    wire.constant("api_version", 18);
}

Json goodLine()
{
    return *parseJson(R"({"units": [{"id": "Box", "title": "علبة"}], "number": -2.7, "quantity": 3, "is_offer": null,
                          "status": "Applied", "links": {"pdf": "https://a.example/b c.pdf"}, "extra": 1})");
}

TEST(Wire, OneListReadsAndWrites)
{
    // The output follows the order of wireFields, not that of the input, and the unknown "extra"
    // is gone.
    EXPECT_EQ(
        encodeJson(toJson(fromJson<Line>(goodLine()))),
        R"({"quantity":3.0,"number":-2,"batch":null,"is_offer":true,"status":"Applied",)"
        R"("links":{"pdf":"https://a.example/b%20c.pdf"},"units":[{"id":"Box","title":"علبة"}],"api_version":18})");
}

TEST(Wire, AnErrorNamesThePathButNotTheValue)
{
    // Each case holds the place to overwrite, the new value and the whole message. Index 1 is one
    // past the only unit, so writing there appends a second. Two of the values contain "secret",
    // and no message may repeat it.
    const std::vector<std::tuple<const char *, Json, const char *>> cases{
        {"/quantity", nullptr, R"("quantity": expected a number but found nothing)"},
        {"/quantity", "secret", R"("quantity": expected a number but found string)"},
        {"/number", 1e30, R"("number": the number is out of range)"},
        {"/batch", 5, R"("batch": expected a text but found number)"},
        {"/is_offer", 1, R"("is_offer": expected a truth value but found number)"},
        {"/unused", false, R"("unused": expected a text but found boolean)"},
        {"/links/pdf", "http://[secret", R"("links.pdf": the text is not an address)"},
        {"/units", Json::object(), R"("units": expected an array but found object)"},
        {"/units/1", "Strip", R"("units[1]": expected an object but found string)"},
        {"/units/0/title", nullptr, R"("units[0].title": expected a text but found nothing)"},
    };
    for (const auto &[pointer, value, text] : cases) {
        Json json = goodLine();
        json[Json::json_pointer(pointer)] = value;
        EXPECT_THAT([&json] { fromJson<Line>(json); }, testing::ThrowsMessage<WireError>(testing::StrEq(text)));
    }
}

} // namespace
