#include "core/json.h"

#include "support/base/testing.h"

namespace {

TEST(JsonText, KeepsKeyOrderAndTheKindOfANumber)
{
    for (const QByteArray text : {"null", "3.0", "[]", R"({"z":[1,-2,3.0,[{}],"ص"],"a":{"":null,"k":true},"m":"x"})"})
        EXPECT_EQ(encodeJson(parseJson(text).value()), text);
    EXPECT_EQ(encodeJson(parseJson(R"({"a": 1, "b": 2, "a": 3})").value()), R"({"a":3,"b":2})");
}

TEST(JsonText, RefusesWhatIsNotJsonOrIsNestedWithoutEnd)
{
    const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    for (const QByteArray &text : QByteArrayList{"", "{", "[1,]", "{} {}", "\"\xff\"", deep})
        EXPECT_FALSE(parseJson(text).has_value()) << text.left(10).toStdString();
}

} // namespace
