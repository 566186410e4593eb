#include "support/base/colliding_keys.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The hash of libstdc++ takes a text 8 bytes at a time, and what it does with each block can be undone. So for any
// first block there is one second block that leads back to a chosen state, and texts made of such pairs all end in it.
constexpr std::uint64_t multiplier = (std::uint64_t{0xc6a4a793} << 32) + 0x5bd1e995;
constexpr std::uint64_t seed = 0xc70f6907;
constexpr std::size_t keySize = 32;
// Any state will do.
constexpr std::uint64_t target = 0x0123456789abcdef;

constexpr std::uint64_t inverseOf(std::uint64_t odd)
{
    std::uint64_t inverse = odd;
    for (int step = 0; step < 6; ++step)
        inverse *= 2 - odd * inverse;
    return inverse;
}

constexpr std::uint64_t inverseMultiplier = inverseOf(multiplier);
static_assert(multiplier * inverseMultiplier == 1);

// Its own inverse, since the shift is more than half the width.
constexpr std::uint64_t shiftMix(std::uint64_t value)
{
    return value ^ (value >> 47);
}

constexpr std::uint64_t mixed(std::uint64_t block)
{
    return shiftMix(block * multiplier) * multiplier;
}

constexpr std::uint64_t unmixed(std::uint64_t value)
{
    return shiftMix(value * inverseMultiplier) * inverseMultiplier;
}

constexpr std::uint64_t afterBlock(std::uint64_t state, std::uint64_t block)
{
    return (state ^ mixed(block)) * multiplier;
}

using Pair = std::array<char, 16>;

// Printable and needing no escape in JSON, so that the texts read as fast as any others.
bool isPlain(std::uint64_t block)
{
    for (int byte = 0; byte < 8; ++byte) {
        const auto character = static_cast<char>(block >> (8 * byte));
        if (character < 0x20 || character > 0x7e || character == '"' || character == '\\')
            return false;
    }
    return true;
}

// Pairs of blocks that lead from the state to the target.
std::vector<Pair> pairsFrom(std::uint64_t state, int count)
{
    std::vector<Pair> pairs;
    for (std::uint64_t counter = 0; std::ssize(pairs) < count; ++counter) {
        std::uint64_t first = 0;
        for (int digit = 0; digit < 8; ++digit)
            first |= std::uint64_t('a' + (counter >> (4 * digit) & 15)) << (8 * digit);
        const std::uint64_t second = unmixed(afterBlock(state, first) ^ (target * inverseMultiplier));
        if (!isPlain(second))
            continue;
        Pair &pair = pairs.emplace_back();
        std::memcpy(pair.data(), &first, 8);
        std::memcpy(pair.data() + 8, &second, 8);
    }
    return pairs;
}

} // namespace

std::vector<std::string> keysOfOneHash(std::size_t count)
{
    const auto halves = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const std::vector<Pair> heads = pairsFrom(seed ^ (keySize * multiplier), halves);
    const std::vector<Pair> tails = pairsFrom(target, halves);
    std::vector<std::string> keys;
    keys.reserve(count);
    for (const Pair &head : heads) {
        for (const Pair &tail : tails) {
            if (keys.size() == count)
                return keys;
            keys.emplace_back(std::string(head.begin(), head.end()) + std::string(tail.begin(), tail.end()));
        }
    }
    return keys;
}
