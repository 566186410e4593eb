// What answers and templates that are made to hold the till up cost it.

#include "bench/measurement.h"
#include "core/json.h"
#include "printing/templates/mustache.h"
#include "support/base/colliding_keys.h"

namespace {

// As large as a page of items, but all in one object, and with keys that share one hash.
constexpr int keyCount = 80'000;
// Small objects after the large one, each of which must cost no more than its own keys.
constexpr int smallObjectCount = 100'000;

void manyKeys(benchmark::State &state)
{
    const std::vector<std::string> keys = keysOfOneHash(keyCount);
    std::string object = "[{";
    for (int key = 0; key < keyCount; ++key)
        object += '"' + keys[key] + R"(": )" + std::to_string(key) + ", ";
    object += '"' + keys[0] + R"(": "again"})";
    QByteArray text = QByteArray::fromStdString(object);
    text += QByteArray(R"(, {"a": 1})").repeated(smallObjectCount) + ']';
    for (auto _ : state) {
        const Spread spread = Spread::of(millisecondsOfRuns(5, [&] { parseJson(text).value(); }));
        setFigure(state, "json_keys_ms", spread.median, spread);
    }
}
MEASUREMENT(manyKeys);

// Sections nested over the lines of a receipt, which would write ten million values.
void nestedSections(benchmark::State &state)
{
    Json values{{"lines", Json::array()}};
    for (int line = 0; line < 10; ++line)
        values["lines"].push_back({{"id", line}});
    const QString source = QString("{{#lines}}").repeated(7) + "{{id}}" + QString("{{/lines}}").repeated(7);
    for (auto _ : state) {
        const Spread spread = Spread::of(millisecondsOfRuns(3, [&] {
            if (renderTemplate(source, values))
                throw std::runtime_error("The nested sections were rendered.");
        }));
        setFigure(state, "template_refusal_ms", spread.median, spread);
    }
}
MEASUREMENT(nestedSections);

} // namespace
