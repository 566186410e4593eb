// HTTP requests and responses as the sandbox sees them.
#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>

#include <optional>
#include <utility>
#include <vector>

namespace sandbox {

using Json = nlohmann::ordered_json;
using Headers = std::vector<std::pair<QByteArray, QByteArray>>;

struct Request
{
    QByteArray verb;
    // The path and the query, exactly as they were sent.
    QByteArray address;
    Headers headers;
    QByteArray body;

    // "login", "open_shift" and so on; for an address that names no operation, its path.
    QString operation() const;
    // Empty when the header is missing. The name's case does not matter.
    QByteArray header(const QByteArray &name) const;
    // The decoded query, in order.
    std::vector<std::pair<QString, QString>> parameters() const;
    std::optional<QString> parameter(const QString &key) const;
    // A discarded value when the body is not JSON.
    Json json() const;
};

struct Response
{
    int status = 200;
    Headers headers;
    QByteArray body;
};

Response jsonResponse(int status, const Json &body);

// The form in which the server gives its data, or its reason for a refusal.
Response envelope(int status, const std::string &code, const std::string &message, const Json &data = nullptr);
Response success(const Json &data);
// What stands in place of a document: the members of the envelope, with nothing around them.
Response documentRefusal(int status, const std::string &code, const std::string &message);

Response attachment(const QByteArray &contentType, const std::string &fileName, const QByteArray &content);

} // namespace sandbox
