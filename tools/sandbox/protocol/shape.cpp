/*
 * Compares a JSON value with a declared Shape and describes the first place where they differ.
 * findMismatch() checks null, kind and choices, then goes into list elements itself and into
 * objects through findMemberMismatch(), which calls it back for each member present. The path
 * grows on the way down, so the answer names the exact spot. The functions in shapes only build or
 * adjust a Shape and check nothing.
 */
#include "sandbox/protocol/shape.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

namespace sandbox {
namespace {

using Kind = Shape::Kind;

QString textOf(const Json &value)
{
    // Anything but a text becomes an empty one, which is neither a date nor a timestamp, so those
    // checks need no type test of their own.
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// What the value should have been, or null when it is that.
const char *missedKind(const Json &value, Kind kind)
{
    // Takes three or six decimals: "09:30:00.000Z" and "09:30:00.000000Z" can end a match,
    // "09:30:00Z" cannot.
    static const QRegularExpression utcTime(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(\d{3})?Z$)");
    switch (kind) {
    case Kind::Text:
        return value.is_string() ? nullptr : "a text";
    case Kind::Date:
        return QDate::fromString(textOf(value), "yyyy-MM-dd").isValid() ? nullptr : "a date";
    case Kind::Timestamp:
        return utcTime.match(textOf(value)).hasMatch() ? nullptr : "a UTC timestamp";
    case Kind::Integer:
        return value.is_number_integer() ? nullptr : "an integer";
    case Kind::Real:
        return value.is_number_float() ? nullptr : "a real number";
    case Kind::Boolean:
        return value.is_boolean() ? nullptr : "a boolean";
    case Kind::Object:
        return value.is_object() ? nullptr : "an object";
    case Kind::List:
        return value.is_array() ? nullptr : "a list";
    case Kind::Anything:
        break;
    }
    return nullptr;
}

std::optional<std::string> findMemberMismatch(const Json &object, const Fields &fields, const std::string &path)
{
    // Unknown keys are looked for first, so a misspelt key is reported as unknown rather than the
    // right one as missing.
    for (const auto &member : object.items()) {
        if (std::ranges::find(fields, member.key(), &Field::key) == fields.end())
            return path + "." + member.key() + " is unknown";
    }
    for (const auto &[key, shape] : fields) {
        // A key sent as null counts as present; it passes only if its shape accepts null.
        if (object.contains(key)) {
            if (auto mismatch = findMismatch(object[key], shape, path + "." + key))
                return mismatch;
        } else if (!shape.mayBeAbsent) {
            return path + "." + key + " is missing";
        }
    }
    return std::nullopt;
}

} // namespace

Shape shapes::oneOf(std::vector<std::string> choices)
{
    return {.kind = Kind::Text, .choices = std::move(choices)};
}

Shape shapes::object(Fields fields)
{
    return {.kind = Kind::Object, .fields = std::move(fields)};
}

Shape shapes::listOf(Shape element)
{
    // The key stays empty, and findMismatch() reads this one field as fields[0] for every element.
    return {.kind = Kind::List, .fields = {{.shape = std::move(element)}}};
}

Shape shapes::orNull(Shape shape)
{
    // The parameter is a copy, so a shared constant such as shapes::text is not changed.
    shape.mayBeNull = true;
    return shape;
}

Shape shapes::orAbsent(Shape shape)
{
    shape.mayBeAbsent = true;
    return shape;
}

std::optional<std::string> findMismatch(const Json &value, const Shape &shape, const std::string &path)
{
    // Has to come before the check of the kind, which null fails for everything except Anything.
    if (value.is_null() && shape.mayBeNull)
        return std::nullopt;
    if (const char *expected = missedKind(value, shape.kind))
        return path + " is not " + expected;
    // oneOf() pairs its choices with Kind::Text, so the value is known to be a text by now.
    if (!shape.choices.empty() && std::ranges::count(shape.choices, value.get<std::string>()) == 0)
        return path + " cannot be " + value.dump();
    if (shape.kind == Kind::Object)
        return findMemberMismatch(value, shape.fields, path);
    if (shape.kind == Kind::List) {
        for (size_t i = 0; i < value.size(); ++i) {
            if (auto mismatch = findMismatch(value[i], shape.fields[0].shape, path + "[" + std::to_string(i) + "]"))
                return mismatch;
        }
    }
    return std::nullopt;
}

} // namespace sandbox
