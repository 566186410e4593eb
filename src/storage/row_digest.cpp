#include "storage/row_digest.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// The hash of each row is spread over all 64 bits before it is added, so that rows differing in one byte, or two
// rows trading their values, give sums that differ.
std::uint64_t mixed(std::uint64_t value)
{
    value ^= value >> 30;
    value *= 0xbf58476d1ce4e5b9ULL;
    value ^= value >> 27;
    value *= 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

struct Hash
{
    std::uint64_t state = 0xcbf29ce484222325ULL;

    void add(const unsigned char *bytes, std::size_t size)
    {
        for (std::size_t at = 0; at < size; ++at) {
            state ^= bytes[at];
            state *= 0x100000001b3ULL;
        }
    }

    void add(std::uint64_t value)
    {
        unsigned char bytes[sizeof value];
        for (auto &byte : bytes) {
            byte = static_cast<unsigned char>(value);
            value >>= 8;
        }
        add(bytes, sizeof bytes);
    }
};

void step(sqlite3_context *context, int count, sqlite3_value **values)
{
    auto *sum = static_cast<std::uint64_t *>(sqlite3_aggregate_context(context, sizeof(std::uint64_t)));
    if (!sum)
        return sqlite3_result_error_nomem(context);
    Hash hash;
    for (int at = 0; at < count; ++at) {
        sqlite3_value *value = values[at];
        const int type = sqlite3_value_type(value);
        hash.add(static_cast<std::uint64_t>(type));
        switch (type) {
        case SQLITE_INTEGER:
            hash.add(static_cast<std::uint64_t>(sqlite3_value_int64(value)));
            break;
        case SQLITE_FLOAT:
            hash.add(std::bit_cast<std::uint64_t>(sqlite3_value_double(value)));
            break;
        case SQLITE_TEXT: {
            const auto *text = sqlite3_value_text(value);
            const auto size = static_cast<std::size_t>(sqlite3_value_bytes(value));
            // The length first, so that values cannot trade characters at their border.
            hash.add(size);
            hash.add(text, size);
            break;
        }
        case SQLITE_BLOB: {
            const auto size = static_cast<std::size_t>(sqlite3_value_bytes(value));
            hash.add(size);
            hash.add(static_cast<const unsigned char *>(sqlite3_value_blob(value)), size);
            break;
        }
        default:
            break;
        }
    }
    *sum += mixed(hash.state);
}

void final(sqlite3_context *context)
{
    const auto *sum = static_cast<std::uint64_t *>(sqlite3_aggregate_context(context, 0));
    sqlite3_result_int64(context, std::bit_cast<sqlite3_int64>(sum ? *sum : 0));
}

} // namespace

void RowDigest::addTo(sqlite3 *handle)
{
    sqlite3_create_function_v2(handle, "row_digest", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, step,
                               final, nullptr);
}

qint64 RowDigest::plus(qint64 digest, qint64 more)
{
    return std::bit_cast<qint64>(std::bit_cast<std::uint64_t>(digest) + std::bit_cast<std::uint64_t>(more));
}

qint64 RowDigest::minus(qint64 digest, qint64 less)
{
    return std::bit_cast<qint64>(std::bit_cast<std::uint64_t>(digest) - std::bit_cast<std::uint64_t>(less));
}
