/*
 * Takes a request's address, headers and body apart, and builds JSON and file responses. The
 * request holds only raw bytes, and each accessor works out its answer anew on every call. Data
 * and refusals both pass through outcome() and then jsonResponse(), which gives them the same four
 * keys; envelope() wraps those in "message", while documentRefusal() leaves them bare.
 */
#include "sandbox/protocol/http.h"

namespace sandbox {
namespace {

QString decodeComponent(QByteArray text)
{
    // The plus signs must go first: "a%2Bb+c" becomes "a+b c", whereas decoding first would turn
    // the escaped plus into a space too.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
}

Json outcome(const std::string &code, const std::string &message, const Json &data)
{
    return {{"data", data}, {"message", message}, {"error_code", code}, {"developer_message", ""}};
}

} // namespace

QString Request::operation() const
{
    const QString path = QString::fromUtf8(address.split('?').first());
    // The longer prefix has to be tried first, because the shorter one matches the same addresses
    // and would leave a module path in front of "login".
    for (const QString prefix : {"/api/method/kivo_pos.api.", "/api/method/"}) {
        if (path.startsWith(prefix))
            return path.mid(prefix.size());
    }
    return path;
}

QByteArray Request::header(const QByteArray &name) const
{
    // If a header is repeated, the first one counts.
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

std::vector<std::pair<QString, QString>> Request::parameters() const
{
    std::vector<std::pair<QString, QString>> result;
    const qsizetype mark = address.indexOf('?');
    if (mark < 0)
        return result;
    // Split before decoding, so that an escaped '&' or '=' stays part of its value. "a=1&b&&c="
    // gives a with "1", then b and c with empty values; the empty piece is dropped.
    for (const QByteArray &parameter : address.mid(mark + 1).split('&')) {
        const qsizetype equals = parameter.indexOf('=');
        if (equals >= 0)
            result.emplace_back(decodeComponent(parameter.left(equals)), decodeComponent(parameter.mid(equals + 1)));
        else if (!parameter.isEmpty())
            result.emplace_back(decodeComponent(parameter), QString());
    }
    return result;
}

std::optional<QString> Request::parameter(const QString &key) const
{
    for (const auto &[name, value] : parameters()) {
        if (name == key)
            return value;
    }
    return std::nullopt;
}

Json Request::json() const
{
    // The last argument turns exceptions off, so an empty body also gives a discarded value
    // instead of throwing.
    return Json::parse(body.begin(), body.end(), nullptr, false);
}

Response jsonResponse(int status, const Json &body)
{
    // Bytes that are not valid UTF-8 are written as replacement characters; by default dump()
    // would throw on them.
    return {.status = status,
            .headers = {{"Content-Type", "application/json"}},
            .body = QByteArray::fromStdString(body.dump(-1, ' ', false, Json::error_handler_t::replace))};
}

Response success(const Json &data)
{
    return envelope(200, "", "", data);
}

Response envelope(int status, const std::string &code, const std::string &message, const Json &data)
{
    return jsonResponse(status, {{"message", outcome(code, message, data)}});
}

Response documentRefusal(int status, const std::string &code, const std::string &message)
{
    return jsonResponse(status, outcome(code, message, nullptr));
}

Response attachment(const QByteArray &contentType, const std::string &fileName, const QByteArray &content)
{
    return {.headers = {{"Content-Type", contentType},
                        {"Content-Disposition", "attachment; filename=\"" + QByteArray::fromStdString(fileName) + '"'}},
            .body = content};
}

} // namespace sandbox
