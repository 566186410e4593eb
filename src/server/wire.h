// Reading and writing the server's JSON. One field list a record drives both.
//
// The list is a function beside the record, declared in a header and defined in a source file:
//
//     void wireFields(Wire &wire, FeatureOut &feature)
//     {
//         wire.field("id", feature.id);
//         wire.field("totp", feature.totp);
//     }
//
// Keys are written in the order of the list. A member's type says what its key holds:
//
//     QString, bool             a text, a truth value
//     double                    any number; written with a fraction, as 3.0
//     int, qint64               any number, cut toward zero; written as 3
//     QUrl, QDateTime           a text that parses as one; a time stamp is written in UTC
//     QStringList, std::vector  an array
//     std::optional             may be missing or null; absent is written as null
//     Json                      anything
//     any other                 an object, by its wireFields()
#pragma once

#include "core/json.h"
#include "core/titled_item.h"

#include <QDateTime>
#include <QStringList>
#include <QUrl>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A key is missing or holds something else. Names the key's path but never its value, which may be a secret.
class WireError : public std::exception
{
public:
    explicit WireError(std::string problem) : m_problem(std::move(problem)), m_text(m_problem) {}

    // Puts a key, or an index in brackets, before the path.
    void prepend(const std::string &step);

    const char *what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_problem;
    std::string m_path;
    std::string m_text;
};

void readWire(const Json &json, QString &text);
void readWire(const Json &json, bool &flag);
void readWire(const Json &json, double &number);
void readWire(const Json &json, int &number);
void readWire(const Json &json, qint64 &number);
void readWire(const Json &json, QUrl &url);
void readWire(const Json &json, QDateTime &time);
void readWire(const Json &json, QStringList &texts);
void readWire(const Json &json, Json &any);
template <typename T>
void readWire(const Json &json, std::optional<T> &value);
template <typename T>
void readWire(const Json &json, std::vector<T> &list);
template <typename T>
void readWire(const Json &json, T &record);

Json toJson(const QString &text);
Json toJson(bool flag);
Json toJson(double number);
Json toJson(int number);
Json toJson(qint64 number);
Json toJson(const QUrl &url);
Json toJson(const QDateTime &time);
Json toJson(const QStringList &texts);
Json toJson(const Json &any);
template <typename T>
Json toJson(const std::optional<T> &value);
template <typename T>
Json toJson(const std::vector<T> &list);
template <typename T>
Json toJson(const T &record);

// Throws WireError.
template <typename T>
T fromJson(const Json &json)
{
    T value{};
    readWire(json, value);
    return value;
}

// One JSON object that is being read into a record, or written from it.
class Wire
{
public:
    // Throws unless the JSON is an object.
    static Wire reading(const Json &json);
    static Wire writing(Json &json);

    // For a list that derives a member after reading. While writing, a list must leave its record as it is.
    bool isReading() const { return m_source != nullptr; }

    template <typename T>
    void field(std::string_view key, T &value)
    {
        if (isReading())
            read(key, &value, [](const Json &json, void *target) { readWire(json, *static_cast<T *>(target)); });
        else
            write(key, toJson(std::as_const(value)));
    }

    // Left out, rather than null, when absent.
    template <typename T>
    void omittable(std::string_view key, std::optional<T> &value)
    {
        if (isReading() || value)
            field(key, value);
    }

    // A key that is missing or null leaves the member as it was initialised.
    template <typename T>
    void defaulted(std::string_view key, T &value)
    {
        if (!isReading() || has(key))
            field(key, value);
    }

    // A key that must hold a T but is not kept, nor written.
    template <typename T>
    void dropped(std::string_view key)
    {
        T value{};
        if (isReading())
            field(key, value);
    }

    // A member that travels as a Sent, such as an enumeration as its text. `fromSent` may throw WireError.
    template <typename Sent, typename T, typename FromSent, typename ToSent>
    void converted(std::string_view key, T &value, FromSent fromSent, ToSent toSent)
    {
        if (isReading())
            read(key, [&](const Json &json) { value = fromSent(fromJson<Sent>(json)); });
        else
            write(key, toJson(Sent(toSent(std::as_const(value)))));
    }

    // The same for a record that is only ever read.
    template <typename Sent, typename T, typename FromSent>
    void converted(std::string_view key, T &value, FromSent fromSent)
    {
        if (isReading())
            read(key, [&](const Json &json) { value = fromSent(fromJson<Sent>(json)); });
    }

    // A key that is written with a value which is no member.
    void constant(std::string_view key, Json value);

    // A nested object whose keys are members of this same record.
    void object(std::string_view key, const std::function<void(Wire &)> &fields);

    // While reading: whether the key is there and not null.
    bool has(std::string_view key) const;

    // Reads one key by hand. A missing key is given as null, and an error gets the key put into its path.
    void read(std::string_view key, const std::function<void(const Json &)> &reader) const;

private:
    Wire(const Json *source, Json *target) : m_source(source), m_target(target) {}

    const Json &find(std::string_view key) const;
    void read(std::string_view key, void *target, void (*reader)(const Json &, void *)) const;
    void write(std::string_view key, Json value);

    const Json *m_source;
    Json *m_target;
};

void wireFields(Wire &wire, TitledItem &item);
void wireFields(Wire &wire, LocalizedObject &object);

// Throws unless the JSON is an array. An error gets the element's index put into its path.
void readElements(const Json &json, const std::function<void(const Json &)> &reader);

template <typename T>
void readWire(const Json &json, std::optional<T> &value)
{
    if (json.is_null())
        value.reset();
    else
        readWire(json, value.emplace(T{}));
}

template <typename T>
void readWire(const Json &json, std::vector<T> &list)
{
    list.clear();
    list.reserve(json.size());
    readElements(json, [&list](const Json &element) { readWire(element, list.emplace_back()); });
}

template <typename T>
void readWire(const Json &json, T &record)
{
    Wire wire = Wire::reading(json);
    wireFields(wire, record);
}

template <typename T>
Json toJson(const std::optional<T> &value)
{
    return value ? toJson(*value) : Json();
}

template <typename T>
Json toJson(const std::vector<T> &list)
{
    Json json = Json::array();
    for (const T &element : list)
        json.push_back(toJson(element));
    return json;
}

template <typename T>
Json toJson(const T &record)
{
    Json json;
    Wire wire = Wire::writing(json);
    // The one list serves both directions, and writing only looks at the members.
    wireFields(wire, const_cast<T &>(record));
    return json;
}
