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

// Word by word rather than byte by byte: the checks hash every row of the largest tables, and do little else.
struct Hash
{
    std::uint64_t state = 0xcbf29ce484222325ULL;

    void add(std::uint64_t word) { state = mixed(state ^ word) + 0x9e3779b97f4a7c15ULL; }

    // The size first, so that values cannot trade bytes at their border.
    void add(int type, const unsigned char *bytes, std::size_t size)
    {
        add(static_cast<std::uint64_t>(type) | static_cast<std::uint64_t>(size) << 8);
        for (; size >= sizeof(std::uint64_t); bytes += sizeof(std::uint64_t), size -= sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, bytes, sizeof word);
            add(word);
        }
        if (size) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes, size);
            add(word);
        }
    }

    // As a column of text would hold it when `asText`, which makes a number text and leaves any other value as it is.
    void add(sqlite3_value *value, bool asText)
    {
        int type = sqlite3_value_type(value);
        if (asText && (type == SQLITE_INTEGER || type == SQLITE_FLOAT))
            type = SQLITE_TEXT;
        switch (type) {
        case SQLITE_INTEGER:
            add(static_cast<std::uint64_t>(type));
            add(static_cast<std::uint64_t>(sqlite3_value_int64(value)));
            break;
        case SQLITE_FLOAT:
            add(static_cast<std::uint64_t>(type));
            add(std::bit_cast<std::uint64_t>(sqlite3_value_double(value)));
            break;
        case SQLITE_TEXT: {
            const auto *text = sqlite3_value_text(value);
            add(type, text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
            break;
        }
        case SQLITE_BLOB: {
            const auto *blob = static_cast<const unsigned char *>(sqlite3_value_blob(value));
            add(type, blob, static_cast<std::size_t>(sqlite3_value_bytes(value)));
            break;
        }
        default:
            add(static_cast<std::uint64_t>(type));
            break;
        }
    }
};

void addRow(sqlite3_context *context, std::uint64_t rowHash)
{
    auto *sum = static_cast<std::uint64_t *>(sqlite3_aggregate_context(context, sizeof(std::uint64_t)));
    if (!sum)
        return sqlite3_result_error_nomem(context);
    *sum += mixed(rowHash);
}

void step(sqlite3_context *context, int count, sqlite3_value **values)
{
    Hash hash;
    for (int at = 0; at < count; ++at)
        hash.add(values[at], false);
    addRow(context, hash.state);
}

void keyStep(sqlite3_context *context, int count, sqlite3_value **values)
{
    Hash hash;
    for (int at = 0; at < count; ++at)
        hash.add(values[at], at == 0);
    addRow(context, hash.state);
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
    sqlite3_create_function_v2(handle, "key_digest", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, keyStep,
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
