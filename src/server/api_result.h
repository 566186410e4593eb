// What a server call gives: its data, or a failure with a code and a message.
#pragma once

#include <QString>

#include <expected>
#include <type_traits>

// The codes that the client gives itself. Any other is the server's, or the name of an exception's type.
namespace ApiCodes {

inline constexpr auto forceUpdate = "ForceUpdate";
inline constexpr auto unauthorized = "Unauthorized";
inline constexpr auto socketException = "SocketException";
inline constexpr auto offline = "Offline";
inline constexpr auto timeout = "Timeout";
inline constexpr auto unexpectedResponse = "UnexpectedResponse";

} // namespace ApiCodes

struct ApiFailure
{
    QString code;
    // Empty when the user has already been told.
    QString message;

    bool operator==(const ApiFailure &) const = default;
};

template <typename T>
struct ApiSuccess
{
    T data;
};

template <typename T>
using ApiResult = std::expected<ApiSuccess<T>, ApiFailure>;

template <typename T>
ApiResult<std::remove_cvref_t<T>> ok(T &&data)
{
    return ApiSuccess<std::remove_cvref_t<T>>{std::forward<T>(data)};
}

inline std::unexpected<ApiFailure> err(QString code, QString message)
{
    return std::unexpected(ApiFailure{std::move(code), std::move(message)});
}
