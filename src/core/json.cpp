#include "core/json.h"

#include <QByteArrayView>
#include <QHash>

#include <algorithm>
#include <functional>
#include <istream>
#include <span>
#include <string_view>
#include <vector>

namespace {

// Copying and writing a value recurse, so a text nested without limit would overflow the stack.
constexpr std::size_t maxDepth = 200;
// Up to this many members, an object looks for a repeated key among those it has; above, in a table of its keys.
constexpr std::size_t smallObject = 16;

// The library's own parser copies all that an ordered object holds each time the object grows, which for an envelope
// is a whole page of items, twice. This one makes each object once its members are known.
//
// Given a receiver of elements, it reads an array, hands each element over as soon as it is complete and keeps none.
class JsonBuilder final : public Json::json_sax_t
{
public:
    JsonBuilder() = default;
    explicit JsonBuilder(std::function<void(Json)> receiver) : m_receiver(std::move(receiver)) {}

    Json takeResult() { return std::move(m_members.front().second); }

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(Json::number_integer_t value) override { return add(value); }
    bool number_unsigned(Json::number_unsigned_t value) override { return add(value); }
    bool number_float(double value, const std::string &) override { return add(value); }
    bool string(std::string &value) override { return add(value); }
    bool binary(Json::binary_t &) override { return false; }
    bool parse_error(std::size_t, const std::string &, const Json::exception &) override { return false; }

    bool key(std::string &key) override
    {
        m_key = key;
        return true;
    }

    bool start_object(std::size_t) override { return (!m_receiver || !m_starts.empty()) && open(); }
    bool start_array(std::size_t) override { return open(); }

    // A repeated key keeps its first place and takes its last value.
    bool end_object() override
    {
        const std::span<Member> members = innermost();
        Json::object_t object;
        object.reserve(members.size());
        if (members.size() <= smallObject) {
            for (auto &[key, value] : members) {
                const auto same = std::ranges::find(object, key, &Json::object_t::value_type::first);
                if (same == object.end())
                    object.emplace_back(std::move(key), std::move(value));
                else
                    same->second = std::move(value);
            }
        } else {
            const std::vector<bool> repeats = gatherRepeats(members);
            for (std::size_t index = 0; index < members.size(); ++index) {
                if (!repeats[index])
                    object.emplace_back(std::move(members[index].first), std::move(members[index].second));
            }
        }
        return close(std::move(object));
    }

    bool end_array() override
    {
        Json::array_t array;
        array.reserve(innermost().size());
        for (auto &member : innermost())
            array.push_back(std::move(member.second));
        return close(std::move(array));
    }

private:
    using Member = std::pair<std::string, Json>;

    // Gives the first of the members that share a key the value of the last, and marks the others. The table of keys
    // hashes them with a seed that each process chooses at random, so that a sender cannot choose keys that all fall
    // in one place of it, where every key would be compared with all the keys before it. A sort would cost as much
    // whatever the keys are too, but compares each key with many others, each read from wherever it is in memory.
    static std::vector<bool> gatherRepeats(std::span<Member> members)
    {
        QHash<QByteArrayView, std::size_t> firsts;
        firsts.reserve(qsizetype(members.size()));
        std::vector<bool> repeats(members.size(), false);
        for (std::size_t index = 0; index < members.size(); ++index) {
            const QByteArrayView key(members[index].first);
            if (const auto first = firsts.constFind(key); first != firsts.cend()) {
                members[*first].second = std::move(members[index].second);
                repeats[index] = true;
            } else {
                firsts.insert(key, index);
            }
        }
        return repeats;
    }

    // Only an element of the outermost array goes to the receiver.
    bool isHandedOver() const { return m_receiver && m_starts.size() == 1; }

    bool add(Json value)
    {
        if (isHandedOver())
            m_receiver(std::move(value));
        else if (m_receiver && m_starts.empty())
            return false;
        else
            m_members.emplace_back(std::exchange(m_key, {}), std::move(value));
        return true;
    }

    bool open()
    {
        m_members.emplace_back(std::exchange(m_key, {}), nullptr);
        m_starts.push_back(m_members.size());
        return m_starts.size() <= maxDepth;
    }

    std::span<Member> innermost() { return std::span(m_members).subspan(m_starts.back()); }

    bool close(Json container)
    {
        m_members.resize(m_starts.back());
        m_starts.pop_back();
        m_members.back().second = std::move(container);
        if (isHandedOver()) {
            m_receiver(std::move(m_members.back().second));
            m_members.pop_back();
        }
        return true;
    }

    // Each open container's place, followed by the members that it has so far.
    std::vector<Member> m_members;
    std::function<void(Json)> m_receiver;
    std::vector<std::size_t> m_starts;
    std::string m_key;
};

} // namespace

std::optional<Json> parseJson(QByteArrayView text)
{
    JsonBuilder builder;
    if (!Json::sax_parse(text.begin(), text.end(), &builder))
        return std::nullopt;
    return std::optional<Json>(std::in_place, builder.takeResult());
}

bool readJsonArray(std::streambuf &text, const std::function<void(Json)> &receiver)
{
    std::istream stream(&text);
    JsonBuilder builder(receiver);
    return Json::sax_parse(stream, &builder);
}

QByteArray encodeJson(const Json &json)
{
    return QByteArray::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}
