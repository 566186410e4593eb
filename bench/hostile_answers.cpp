// What answers that are made to hold the till up cost it.

#include "bench/measurement.h"
#include "core/json.h"

namespace {

// As large as a page of items, but all in one object.
constexpr int keyCount = 80'000;

void manyKeys(benchmark::State &state)
{
    QByteArray text = "{";
    for (int key = 0; key < keyCount; ++key)
        text += QByteArray(R"("key)") + QByteArray::number(key) + R"(": )" + QByteArray::number(key) + ", ";
    text += R"("key0": "again"})";
    for (auto _ : state)
        state.counters["json_keys_ms"] = millisecondsOf([&] { parseJson(text).value(); });
}
MEASUREMENT(manyKeys);

} // namespace
