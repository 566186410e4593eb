#include "core/json.h"

std::optional<Json> parseJson(QByteArrayView text)
{
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

QByteArray encodeJson(const Json &json)
{
    return QByteArray::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}
