// Building one list from another, and looking things up in a list.
#pragma once

#include <QStringList>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <ranges>
#include <vector>

template <typename Range, typename Function>
using MappedType = std::remove_cvref_t<std::invoke_result_t<Function &, std::ranges::range_reference_t<const Range>>>;

// The function, or member pointer, applied to each element.
template <typename Range, typename Function>
auto mapL(const Range &range, Function function)
{
    std::vector<MappedType<Range, Function>> result;
    result.reserve(std::size(range));
    for (const auto &element : range)
        result.push_back(std::invoke(function, element));
    return result;
}

// mapL() for a function that gives texts.
template <typename Range, typename Function>
QStringList mapTexts(const Range &range, Function function)
{
    QStringList texts;
    std::ranges::transform(range, std::back_inserter(texts), function);
    return texts;
}

// What the function, or member pointer, gives for the elements, added up in their order.
template <typename Range, typename Function>
auto sumOf(const Range &range, Function function)
{
    MappedType<Range, Function> sum{};
    for (const auto &element : range)
        sum += std::invoke(function, element);
    return sum;
}

template <typename Range, typename Predicate>
auto filtered(const Range &range, Predicate predicate)
{
    std::vector<std::ranges::range_value_t<Range>> result;
    std::ranges::copy_if(range, std::back_inserter(result), predicate);
    return result;
}

// The first element that passes, or null.
template <typename Range, typename Predicate>
auto *firstWhere(Range &range, Predicate predicate)
{
    const auto found = std::ranges::find_if(range, predicate);
    return found == std::ranges::end(range) ? nullptr : &*found;
}

// The values grouped by key, the keys in the order in which they first occur.
template <typename Range, typename KeyOf, typename ValueOf>
auto aggregate(const Range &range, KeyOf keyOf, ValueOf valueOf)
{
    using Key = MappedType<Range, KeyOf>;
    std::vector<std::pair<Key, std::vector<MappedType<Range, ValueOf>>>> groups;
    std::map<Key, std::size_t> positions;
    for (const auto &element : range) {
        const auto [position, isNew] = positions.try_emplace(std::invoke(keyOf, element), groups.size());
        if (isNew)
            groups.push_back({position->first, {}});
        groups[position->second].second.push_back(std::invoke(valueOf, element));
    }
    return groups;
}

// The elements moved into lists by key, each in the order of the range, and as the function, or member pointer, makes
// them.
template <typename Range, typename KeyOf, typename ValueOf = std::identity>
auto groupedBy(Range &&range, KeyOf keyOf, ValueOf valueOf = {})
{
    using Value = std::remove_cvref_t<std::invoke_result_t<ValueOf &, std::ranges::range_rvalue_reference_t<Range>>>;
    std::map<MappedType<Range, KeyOf>, std::vector<Value>> groups;
    for (auto &element : range) {
        auto key = std::invoke(keyOf, element);
        groups[std::move(key)].push_back(std::invoke(valueOf, std::move(element)));
    }
    return groups;
}
