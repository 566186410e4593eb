/*
 * Checks the JSON reader and writer: texts must survive a round trip, repeated keys must resolve
 * in one fixed way, and broken input must be refused. Large objects and keys with equal hashes
 * guard against a reader that slows down sharply with size. The last test reads an array from a
 * stream and receives its elements one by one through a callback.
 */
#include "core/json.h"

#include "support/base/colliding_keys.h"
#include "support/base/testing.h"

#include <sstream>

namespace {

TEST(JsonText, KeepsKeyOrderAndTheKindOfANumber)
{
    // The texts are already in compact form, so encoding must give them back byte for byte; 3.0
    // must not shrink to 3.
    for (const QByteArray text : {"null", "3.0", "[]", R"({"z":[1,-2,3.0,[{}],"ص"],"a":{"":null,"k":true},"m":"x"})"})
        EXPECT_EQ(encodeJson(parseJson(text).value()), text);
    EXPECT_EQ(encodeJson(parseJson(R"({"a": 1, "b": 2, "a": 3})").value()), R"({"a":3,"b":2})");
}

TEST(JsonText, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValueInAnObjectOfAnySize)
{
    QByteArray text = R"({"outer": {"a": 1, "a": {"b": 2, "b": 3}}, )";
    for (int key = 0; key < 5000; ++key)
        text += QString(R"("k%1": %1, )").arg(key).toUtf8();
    // Repeats the first and last numbered keys and the outer one, each with another kind of value.
    // The size stays at 5000 + 1.
    text += R"("k0": "last", "k4999": null, "outer": 4})";

    const Json json = parseJson(text).value();
    ASSERT_EQ(json.size(), 5001);
    EXPECT_EQ(json.begin().key(), "outer");
    EXPECT_EQ(json["outer"], 4);
    EXPECT_EQ(std::next(json.begin()).key(), "k0");
    EXPECT_EQ(json["k0"], "last");
    EXPECT_EQ(json["k1"], 1);
    // The null belongs to k4999, which keeps its place at the end even though "outer" was repeated
    // after it.
    EXPECT_EQ(json.back(), nullptr);
    // The later value replaces the earlier one whole, and the same rule holds inside it, where b
    // ends as 3.
    EXPECT_EQ(encodeJson(parseJson(R"([{"a": 1, "a": {"b": 2, "b": 3}}])").value()), R"([{"a":{"b":3}}])");
}

TEST(JsonText, KeysThatShareOneHashAreReadAsAnyOthers)
{
    // Compared each with all before it, as in a table of their hashes, these would take half an hour.
    const std::vector<std::string> keys = keysOfOneHash(80'000);
    const std::hash<std::string_view> hash;
    // Makes sure that the generated keys do collide; otherwise the test would pass without trying
    // anything.
    ASSERT_EQ(hash(keys.front()), hash(keys.back()));
    std::string text = "[{";
    for (std::size_t index = 0; index < keys.size(); ++index)
        text += '"' + keys[index] + "\":" + std::to_string(index) + ',';
    // Repeats the second key before the first, so places taken from the last occurrence would show
    // up as a wrong order. The short object after it must still be read by itself.
    text += '"' + keys[1] + R"(":"again",")" + keys[0] + R"(":"last"}, {"a": 1, "a": 2}])";

    const Json json = parseJson(QByteArray::fromStdString(text)).value();
    const Json &object = json.front();
    ASSERT_EQ(object.size(), keys.size());
    std::size_t index = 0;
    for (const auto &[key, value] : object.items()) {
        ASSERT_EQ(key, keys[index]);
        EXPECT_EQ(value, index == 0 ? Json("last") : index == 1 ? Json("again") : Json(index)) << index;
        ++index;
    }
    EXPECT_EQ(json.back(), Json({{"a", 2}}));
}

TEST(JsonText, RefusesWhatIsNotJsonOrIsNestedWithoutEnd)
{
    // Well formed but 100,000 levels deep. The reader has to give up with no value instead of
    // exhausting the stack.
    const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    // Besides cut-off and trailing text, the list has a string holding the byte 0xFF, which never
    // occurs in valid UTF-8.
    for (const QByteArray &text : QByteArrayList{"", "{", "[1,]", "{} {}", "\"\xff\"", deep})
        EXPECT_FALSE(parseJson(text).has_value()) << text.left(10).toStdString();
}

} // namespace

TEST(JsonText, AnArrayReadAsItArrivesHandsOverEachElementAlone)
{
    const std::vector<std::pair<std::string, std::vector<QByteArray>>> cases{
        {R"([{"a": [1, {"b": 2}]}, 3.0, "x", [[]], null])", {R"({"a":[1,{"b":2}]})", "3.0", R"("x")", "[[]]", "null"}},
        {"[]", {}},
        {R"([{"a": 1}, 2)", {R"({"a":1})", "2"}},
    };
    for (const auto &[text, elements] : cases) {
        std::stringbuf buffer(text);
        std::vector<QByteArray> handedOver;
        const bool isArray = readJsonArray(buffer, [&](Json element) { handedOver.push_back(encodeJson(element)); });
        EXPECT_EQ(handedOver, elements) << text;
        // The third case lacks its closing bracket: both elements are handed over before the end
        // is found missing, and the result is false. A caller must therefore not take received
        // elements as proof of a whole array.
        EXPECT_EQ(isArray, text.ends_with(']')) << text;
    }
    // The callback must not run for these. In the last text the array is empty, and what follows
    // it makes the result false.
    for (const std::string text : {R"({"a": []})", "3", "", "[] []"}) {
        std::stringbuf buffer(text);
        EXPECT_FALSE(readJsonArray(buffer, [](Json) { FAIL(); })) << text;
    }
}
