// Calls the server's operations and reads their answers. Every typed client is a list of calls to one of these.
#pragma once

#include "server/api_calls.h"
#include "server/envelope.h"
#include "server/query.h"

struct Operation
{
    // The name in the log, such as "openShift".
    QString name;
    // The server's name, such as "open_shift".
    QString method;
    Query query;
    std::chrono::milliseconds timeout = operationTimeout;
    // Keeps the answer's body out of the log.
    bool isAnswerSecret = false;
    // Its address is resolved against the site's path instead of the root of the host.
    bool isBelowSitePath = false;
};

// The address of the operation at the root of the site's host, whatever path the site has.
QUrl operationUrl(const QUrl &site, const QString &method, const Query &query = {});

// T is the type of the envelope's "data": anything that wire.h reads, and Json for an operation without typed data.
// A call throws when there is no answer or it cannot be read, and may outlive its client.
//
//     return m_operations.post<OpenShiftOut>({"openShift", "open_shift"}, toJson(shift));
class OperationClient
{
public:
    OperationClient(ApiCalls &calls, Credentials credentials, Logger logger)
        : m_calls(calls), m_credentials(std::move(credentials)), m_logger(std::move(logger))
    {}

    template <typename T>
    Task<ApiResult<T>> get(const Operation &operation) const
    {
        return call<T>(&m_calls, request("GET", operation, {}));
    }

    template <typename T>
    Task<ApiResult<T>> post(const Operation &operation, const Json &body) const
    {
        return call<T>(&m_calls, request("POST", operation, encodeJson(body)));
    }

    // Without any body.
    template <typename T>
    Task<ApiResult<T>> post(const Operation &operation) const
    {
        return call<T>(&m_calls, request("POST", operation, {}));
    }

    template <typename T>
    Task<ApiResult<T>> remove(const Operation &operation) const
    {
        return call<T>(&m_calls, request("DELETE", operation, {}));
    }

private:
    ApiRequest request(const char *verb, const Operation &operation, const QByteArray &body) const;

    // No failure means that the reader has had the data.
    static Task<std::optional<ApiFailure>> exchange(ApiCalls *calls, ApiRequest request, DataReader readData);

    template <typename T>
    static Task<ApiResult<T>> call(ApiCalls *calls, ApiRequest request)
    {
        T data{};
        const auto failure =
            co_await exchange(calls, std::move(request), [&data](const Json &json) { readWire(json, data); });
        co_return failure ? ApiResult<T>(std::unexpect, *failure) : ok(std::move(data));
    }

    ApiCalls &m_calls;
    Credentials m_credentials;
    Logger m_logger;
};
