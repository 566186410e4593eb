/*
 * Converts single JSON values to and from the types that records are made of, and handles the keys
 * of one object in the direction its Wire was created for. A Wire holds either a source or a
 * target, and isReading() tells which. While reading, a key is looked up and its value handed to a
 * reader, which throws WireError when it does not fit. Each level the error passes on its way out
 * prepends its key or index, so the text ends up with the whole path.
 */
#include "server/wire.h"

#include "core/dates.h"

#include <cmath>
#include <limits>

namespace {

void expect(const Json &json, bool fits, const std::string &expected)
{
    // A missing key is also reported as "nothing", because find() gives null for it.
    if (!fits)
        throw WireError("expected " + expected + " but found " + (json.is_null() ? "nothing" : json.type_name()));
}

template <typename Whole>
Whole readWhole(const Json &json)
{
    // Cuts toward zero: 3.9 becomes 3 and -3.9 becomes -3.
    const double whole = std::trunc(fromJson<double>(json));
    const auto lowest = static_cast<double>(std::numeric_limits<Whole>::min());
    // The lowest value is a power of two and so exact as a double, and its negation is the first
    // value too high. The highest qint64 has no exact double to compare with. The negated test
    // also refuses NaN.
    if (!(whole >= lowest && whole < -lowest))
        throw WireError("the number is out of range");
    // An integer is taken directly, as a qint64 beyond 2^53 may lose digits in a double.
    return json.is_number_integer() ? json.get<Whole>() : static_cast<Whole>(whole);
}

} // namespace

void WireError::prepend(const std::string &step)
{
    // Steps arrive from the innermost outward, and no dot goes before an index: "id" becomes
    // "[2].id" and then "profiles[2].id".
    m_path = step + (m_path.empty() || m_path.starts_with('[') ? "" : ".") + m_path;
    m_text = '"' + m_path + "\": " + m_problem;
}

void readWire(const Json &json, QString &text)
{
    expect(json, json.is_string(), "a text");
    text = QString::fromStdString(json.get_ref<const std::string &>());
}

void readWire(const Json &json, bool &flag)
{
    expect(json, json.is_boolean(), "a truth value");
    flag = json.get<bool>();
}

void readWire(const Json &json, double &number)
{
    expect(json, json.is_number(), "a number");
    number = json.get<double>();
}

void readWire(const Json &json, int &number)
{
    number = readWhole<int>(json);
}

void readWire(const Json &json, qint64 &number)
{
    number = readWhole<qint64>(json);
}

void readWire(const Json &json, QUrl &url)
{
    const auto text = fromJson<QString>(json);
    url = QUrl(text);
    // QUrl calls an empty address invalid, but an empty text is accepted here and gives an empty
    // address.
    if (!text.isEmpty() && !url.isValid())
        throw WireError("the text is not an address");
}

void readWire(const Json &json, QDateTime &time)
{
    const auto parsed = DateTimeHelper::parseTimeStamp(fromJson<QString>(json));
    if (!parsed)
        throw WireError("the text is not a date");
    time = *parsed;
}

void readWire(const Json &json, QStringList &texts)
{
    texts.clear();
    readElements(json, [&texts](const Json &element) { texts << fromJson<QString>(element); });
}

void readWire(const Json &json, Json &any)
{
    any = json;
}

void readElements(const Json &json, const std::function<void(const Json &)> &reader)
{
    expect(json, json.is_array(), "an array");
    for (std::size_t index = 0; index < json.size(); ++index) {
        try {
            reader(json[index]);
        } catch (WireError &error) {
            error.prepend('[' + std::to_string(index) + ']');
            throw;
        }
    }
}

Json toJson(const QString &text)
{
    return text;
}

Json toJson(bool flag)
{
    return flag;
}

Json toJson(double number)
{
    return number;
}

Json toJson(int number)
{
    return number;
}

Json toJson(qint64 number)
{
    return number;
}

Json toJson(const QUrl &url)
{
    return url.toString(QUrl::FullyEncoded);
}

Json toJson(const QDateTime &time)
{
    return DateTimeHelper::toUtcTimeStamp(time);
}

Json toJson(const QStringList &texts)
{
    return toJson(std::vector<QString>(texts.begin(), texts.end()));
}

Json toJson(const Json &any)
{
    return any;
}

Wire Wire::reading(const Json &json)
{
    expect(json, json.is_object(), "an object");
    return {&json, nullptr};
}

Wire Wire::writing(Json &json)
{
    // Replaces whatever the target held, and makes a record that writes no keys come out as an
    // empty object instead of null.
    json = Json::object();
    return {nullptr, &json};
}

void Wire::constant(std::string_view key, Json value)
{
    // While reading, the key is not looked at, so it may be missing or hold anything.
    if (!isReading())
        write(key, std::move(value));
}

void Wire::object(std::string_view key, const std::function<void(Wire &)> &fields)
{
    if (isReading()) {
        // A missing or null key fails here, since reading() demands an object. Errors from the
        // inner fields pass through read() and so get this key before their own.
        read(key, [&fields](const Json &json) {
            Wire inner = reading(json);
            fields(inner);
        });
        return;
    }
    Json json;
    Wire inner = writing(json);
    fields(inner);
    write(key, std::move(json));
}

bool Wire::has(std::string_view key) const
{
    // While writing there is no source to search, so the answer is false.
    return isReading() && !find(key).is_null();
}

const Json &Wire::find(std::string_view key) const
{
    for (const auto &[name, value] : m_source->get_ref<const Json::object_t &>()) {
        if (name == key)
            return value;
    }
    // One lasting null stands for every missing key, so the returned reference stays valid.
    // Optionals become empty from it, and a type that needs a value throws.
    static const Json missing;
    return missing;
}

void Wire::read(std::string_view key, const std::function<void(const Json &)> &reader) const
{
    try {
        reader(find(key));
    } catch (WireError &error) {
        error.prepend(std::string(key));
        throw;
    }
}

// Takes the member as an untyped pointer, which the reader from field() casts back to the member's
// type.
void Wire::read(std::string_view key, void *target, void (*reader)(const Json &, void *)) const
{
    read(key, [target, reader](const Json &json) { reader(json, target); });
}

void Wire::write(std::string_view key, Json value)
{
    (*m_target)[std::string(key)] = std::move(value);
}

void wireFields(Wire &wire, TitledItem &item)
{
    wire.field("id", item.id);
    wire.field("title", item.title);
}

void wireFields(Wire &wire, LocalizedObject &object)
{
    wire.field("id", object.id);
    wire.field("title", object.title);
}
