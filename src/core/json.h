// JSON values that keep their key order and tell 3.0 from 3, both of which matter to the server.
#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <streambuf>

using Json = nlohmann::ordered_json;

template <>
struct nlohmann::adl_serializer<QString>
{
    static void to_json(Json &json, const QString &text) { json = text.toStdString(); }
    static void from_json(const Json &json, QString &text)
    {
        text = QString::fromStdString(json.get_ref<const std::string &>());
    }
};

// Absent when the UTF-8 text is not JSON.
std::optional<Json> parseJson(QByteArrayView text);

// Reads an array of UTF-8 text as it arrives, and gives the receiver each element as soon as it is complete, so that
// the array as a whole is never held. False when the text is not JSON or not an array. What the receiver or the text's
// buffer throws goes through.
bool readJsonArray(std::streambuf &text, const std::function<void(Json)> &receiver);

// Compact UTF-8 text.
QByteArray encodeJson(const Json &json);
