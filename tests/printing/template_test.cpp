/*
 * Renders small Mustache sources against fixed values and compares the text, the payload bytes or
 * the error with what is expected. render supplies the shared values and the two payload builders,
 * while section and record put together the tags from which those builders gather their fields.
 * Tables of source and result go through expectRendered, and faults are read from the error of the
 * returned Result. Tests of size and effort bring larger values of their own, since there the
 * amount of work decides and not the text.
 */
#include "core/localizations.h"
#include "printing/templates/mustache.h"
#include "printing/templates/payloads.h"
#include "printing/templates/template_parser.h"
#include "support/base/testing.h"

namespace {

using Cases = std::vector<std::pair<QString, QString>>;

Result<QString> render(const QString &source)
{
    // Parsed once and shared by the calls. The values differ where look-ups do: total is a string,
    // so it keeps its two decimals, and the first item has a null total while the second has none.
    static const Json values = Json::parse(R"({
        "title": "<a href=\"/\">R&D's</a>", "total": "20.00", "yes": true, "no": false, "nothing": null,
        "zero": 0, "blank": "", "none": [], "names": ["Ali", "Mona"], "shop": {"city": "جدة"},
        "items": [{"id": "A", "qty": -2.0, "total": null}, {"id": "B\"\n", "qty": 0.25}]})");
    return renderTemplate(source, values, {{"tlv", buildTLV}, {"json", buildJSON}});
}

QString section(const QString &name, const QString &content)
{
    // Both arguments go in at once, so a %1 within the content would stay as it is. section("tag",
    // "1") gives {{#tag}}1{{/tag}}.
    return QString("{{#%1}}%2{{/%1}}").arg(name, content);
}

QString record(const QString &tag, const QString &value)
{
    // The tag must come first, as a value that follows no tag is refused.
    return section("tag", tag) + section("value", value);
}

void expectRendered(const Cases &cases)
{
    // A refused template yields "failed", which shows up as a mismatch beside its source and lets
    // the remaining cases run.
    for (const auto &[source, expected] : cases)
        EXPECT_EQ(render(source).value_or("failed"), expected) << source.toStdString();
}

} // namespace

TEST(Template, WritesValues)
{
    // The last case holds what writes nothing: a null, a comment, an index past the two names, an
    // index with a sign, a member of a string, a builder used as a plain value and a partial.
    expectRendered({
        {"{{title}}", "&lt;a href=&quot;&#x2F;&quot;&gt;R&amp;D&#x27;s&lt;&#x2F;a&gt;"},
        {"{{{title}}}|{{& title }}", "<a href=\"/\">R&D's</a>|<a href=\"/\">R&D's</a>"},
        {"{{ total }} {{yes}} {{zero}} {{items.0.qty}} {{items.1.qty}}", "20.00 true 0 -2.0 0.25"},
        {"{{shop.city}} {{names.1}} {{names}}", "جدة Mona [Ali, Mona]"},
        {"[{{nothing}}{{not here!}}{{names.2}}{{names.+1}}{{total.x}}{{tlv}}{{> partial}}]", "[]"},
    });
}

TEST(Template, RepeatsAndSkipsSections)
{
    // A null hides the outer value but a missing member does not, so the first item writes no
    // total and the second takes the outer 20.00. In the last case {{#yes}} keeps the name as the
    // current value.
    expectRendered({
        {"{{#names}}{{.}},{{/names}}", "Ali,Mona,"},
        {"{{#items}}{{qty}}:{{total}};{{/items}}", "-2.0:;0.25:20.00;"},
        {"{{#shop}}{{city}}{{/shop}}{{#total}}{{.}}{{/total}}", "جدة20.00"},
        {"{{#names}}{{#yes}}{{.}}{{/yes}}{{/names}}", "AliMona"},
    });
    // The source holds a section and its inverse, so just one half may be written. An empty list
    // counts as false here.
    for (const QString name : {"no", "nothing", "missing", "none"})
        expectRendered({{QString("{{#%1}}in{{/%1}}{{^%1}}out{{/%1}}").arg(name), "out"}});
    // Zero and the empty string count as present, unlike in many languages.
    for (const QString name : {"yes", "zero", "blank", "shop"})
        expectRendered({{QString("{{#%1}}in{{/%1}}{{^%1}}out{{/%1}}").arg(name), "in"}});
}

TEST(Template, FollowsTheStandardForCommentsDelimitersAndStandaloneLines)
{
    // A line with nothing but a section tag or a comment vanishes with its indent and line end,
    // whereas one that holds a value tag keeps both, even if the value is blank. The last case
    // needs the builder to read its fields with the changed delimiters too.
    expectRendered({
        {"a{{! two\nlines }}b", "ab"},
        {"a\r\n  {{#yes}} \r\nb\r\n\t{{/yes}}\r\n{{! note }}\nc", "a\r\nb\r\nc"},
        {" {{#yes}}a{{/yes}} \n {{blank}}\n", " a \n \n"},
        {"{{=<% %>=}}\n{{total}} <%total%> <%={{ }}=%>{{total}}", "{{total}} 20.00 20.00"},
        {"{{=[ ]=}}[#tlv][#tag]1[/tag][#value]Shop[/value][/tlv]", "AQRTaG9w"},
    });
}

TEST(Template, BuildsTlvPayloads)
{
    const auto bytesOf = [](const QString &records) {
        return QByteArray::fromBase64(render(section("tlv", records)).value().toLatin1());
    };
    // Blanks and a plus sign around a tag number are accepted, and text between the records is
    // dropped. No records give an empty text.
    expectRendered({{section("tlv", record("1", "Shop") + "dropped" + record(" +2 ", "abc")), "AQRTaG9wAgNhYmM="},
                    {section("tlv", ""), ""}});
    // The length counts UTF-8 bytes and not letters: five letters of two bytes each make 10, which
    // is \12 in octal.
    EXPECT_EQ(bytesOf(record("1", "مرحبا")), QByteArray("\1\12مرحبا"));
    // A value that names something is looked up, so total becomes 20.00. With blanks around it the
    // name is not found, and the trimmed text itself is written. The length is spelled \005
    // because the digits after a shorter escape would be read as part of it.
    EXPECT_EQ(bytesOf(record("1", "total") + record("2", " total ") + record("3", "nothing")),
              QByteArray("\1\00520.00\2\5total\3\4null"));
    // A section around a record repeats it, with qty read from the item of that round.
    EXPECT_EQ(bytesOf(section("items", record("7", "qty"))), QByteArray("\7\4-2.0\7\0040.25"));
    // A tag without a value still gives a record, of length 0. The size is passed because the
    // bytes end in a zero, at which a plain string would stop.
    EXPECT_EQ(bytesOf(section("tag", "9")), QByteArray("\11\0", 2));
    // 255 is the largest number that fits the single byte of a tag and of a length.
    EXPECT_EQ(bytesOf(record("255", QString(255, 'x'))), "\377\377" + QByteArray(255, 'x'));
}

TEST(Template, BuildsJsonPayloads)
{
    const auto member = [](const QString &name, const QString &value) {
        return section("property", name) + section("value", value);
    };
    // A property without a value becomes null. With values, items.qty names the list and then the
    // member of its records, and further calls add members to the same records. Within strings, </
    // and <!-- are escaped so that the payload can stand in a script element, while the slash of
    // a/b stays as it is.
    expectRendered({
        {section("json", member("t", "total") + member("n", "nothing") + member("l", " a/b ") + member("s", "shop")
                             + member("y", "yes") + section("property", "\"")),
         R"({"t": "20.00", "n": null, "l": "a/b", "s": {"city": "جدة"}, "y": true, "\"": null})"},
        {section("json", section("property", "lines") + section("values", "items.qty") + section("values", "items.id")
                             + section("values", "items.x.y")),
         R"({"lines": [{"qty": -2.0, "id": "A", "x": null}, {"qty": 0.25, "id": "B\"\n", "x": null}]})"},
        {section("json", member("</script>", "title")), R"({"<\/script>": "<a href=\"/\">R&D's<\/a>"})"},
        {section("json", member("<!--<script>", "title")), R"({"\u003c!--<script>": "<a href=\"/\">R&D's<\/a>"})"},
    });
}

TEST(Template, SaysWhatIsWrongWithAFaultyTemplate)
{
    const QString property = section("property", "p");
    // Each fault is a fragment of the expected message. The 128 letters take two bytes each, so
    // they make 256 bytes, one more than a length can tell. In the last case the property already
    // has a plain value, to which no records can be added.
    const Cases cases{
        {"{{#yes}}", "\"yes\" is not closed"},
        {"{{#yes}}{{/no}}", "\"no\" is closed"},
        {"{{/}}", "is closed"},
        {"{{total", "is not closed"},
        {"{{", "is not closed"},
        {"{{=x=}}", "delimiters"},
        {QString("{{#yes}}").repeated(5000), "too deeply"},
        {section("tlv", section("value", "x")), "follows no tag"},
        {section("tlv", record("one", "x")), "0 to 255"},
        {section("tlv", record("256", "x")), "0 to 255"},
        {section("tlv", record("-1", "x")), "0 to 255"},
        {section("tlv", record("1", QString(128, u'م'))), "longer than 255"},
        {section("json", section("values", "items.id")), "follows no tag"},
        {section("json", property + section("values", "items")), "list of records"},
        {section("json", property + section("values", "names.id")), "list of records"},
        {section("json", property + section("values", "missing.id")), "list of records"},
        {section("json", property + section("value", "total") + section("values", "items.id")), "list of records"},
    };
    for (const auto &[source, fault] : cases) {
        const auto rendered = render(source);
        // Stops here on success, as there would be no error to read below.
        ASSERT_FALSE(rendered) << source.toStdString();
        EXPECT_THAT(rendered.error(), ContainsText(fault));
    }
}

TEST(Template, RefusesAPageFarLongerThanAnyReceiptAlsoWhereItWritesLittle)
{
    // 3 << 20 is 3,145,728 characters, so writing this value once is already too much.
    Json values{{"huge", std::string(3 << 20, 'x')}, {"lines", Json::array()}};
    for (int line = 0; line < 10; ++line)
        values["lines"].push_back({{"id", line}});
    // receipt does not exist yet; the first push_back turns the new null into a list.
    for (int line = 0; line < 3000; ++line)
        values["receipt"].push_back(
            {{"id", QString("ITEM-%1").arg(line)}, {"title", "Paracetamol 500 mg, 24 tablets"}});
    const QString receiptLine = "<tr><td><bdi>{{title}}</bdi><br><small class=\"quiet\">{{id}}</small></td>"
                                "<td class=\"number\">{{id}}</td><td class=\"number\">{{id}}</td></tr>\n";
    // Seven nested rounds over ten lines run the innermost part 10,000,000 times.
    const QString nested =
        QString("{{#lines}}").repeated(7) + "<td>{{id}}</td>" + QString(200, ' ') + QString("{{/lines}}").repeated(7);
    // Runs as often as nested but writes nothing, so a bound on the written text alone would not
    // stop it.
    const QString quiet = QString("{{#lines}}").repeated(7) + QString("{{/lines}}").repeated(7);
    const QString refusal = valueOfFormat("print_template_too_large_format", {"2"});

    // A long but honest receipt of 3000 lines, over 100 characters each, must still pass.
    EXPECT_GT(renderTemplate(section("receipt", receiptLine), values).value().size(), 300'000);
    for (const QString &source : {QString("{{{huge}}}"), nested, quiet, section("json", nested)}) {
        const auto rendered = renderTemplate(source, values, {{"json", buildJSON}});
        ASSERT_FALSE(rendered) << source.left(40).toStdString();
        EXPECT_EQ(rendered.error(), refusal);
    }
}

TEST(Template, ReadsNestedSectionsWithoutCopyingTheirText)
{
    const QString source =
        QString("{{#yes}}").repeated(100) + QString(100'000, 'x') + QString("{{/yes}}").repeated(100);
    const std::vector<TemplateNode> nodes = parseTemplate(source);
    // Compares addresses and not contents, since a copied text would be equal but lie elsewhere.
    // The nodes therefore need the source to outlive them.
    const auto isInSource = [&](const TemplateNode &node) {
        return node.text.data() >= source.constData() && node.text.data() < source.constData() + source.size();
    };
    int depth = 0;
    // Steps down the first children: depths 1 to 100 are sections with one child, and depth 101 is
    // the text with none. The loop must break there, before its step takes the front of an empty
    // list.
    for (const TemplateNode *node = &nodes.front(); ++depth <= 101; node = &node->children.front()) {
        ASSERT_EQ(node->children.size(), depth <= 100 ? 1 : 0);
        ASSERT_TRUE(isInSource(*node)) << depth;
        if (node->children.empty())
            break;
    }
    EXPECT_EQ(depth, 101);
}

// Each is refused by what it reads, looks up or gathers, long before it would have taken seconds, also where it writes
// nothing at all.
TEST(Template, CountsAllTheWorkOfARenderingAgainstItsBound)
{
    const Json values{
        {"huge", std::string(3 << 20, 'x')}, {"shop", {{"city", "Jeddah"}}}, {"lines", {{{"id", "A"}}, {{"id", "B"}}}}};
    // None of the 30,000 fields exists in the two lines, yet each would have to be gathered for
    // both.
    QString fields;
    for (int field = 0; field < 30'000; ++field)
        fields += section("values", QString("lines.f%1").arg(field));
    // Each of the 100,000 look-ups fails only after trying 100 scopes, which makes ten million
    // tries and not one character.
    const QString nested = QString("{{#shop}}").repeated(100) + QString("{{missing}}").repeated(100'000)
                           + QString("{{/shop}}").repeated(100);
    // Names the value of 3 MiB a hundred times, each time followed by a short one.
    const QString copied =
        section("tlv", section("tag", "1") + (section("value", "huge") + section("value", "x")).repeated(100));
    // The text lies in sections that are false, so it is read but never written.
    const QString farTooLong =
        QString("{{#no}}").repeated(100) + QString(3 << 20, 'x') + QString("{{/no}}").repeated(100);
    // Each scope that a look-up tries reads the whole name.
    const QString longNames = QString("{{#shop}}").repeated(100) + ("{{" + QString(1000, 'x') + "}}").repeated(500)
                              + QString("{{/shop}}").repeated(100);
    const QString refusal = valueOfFormat("print_template_too_large_format", {"2"});

    // longNames writes nothing either: 500 names of 1000 letters, tried in 100 scopes, make 50
    // million characters to read.
    for (const QString &source :
         {section("json", section("property", "lines") + fields), nested, copied, farTooLong, longNames}) {
        const auto rendered = renderTemplate(source, values, {{"json", buildJSON}, {"tlv", buildTLV}});
        ASSERT_FALSE(rendered) << source.left(40).toStdString();
        EXPECT_EQ(rendered.error(), refusal);
    }
}
