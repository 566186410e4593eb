// Signing in, and asking what the signed-in user may do.
#pragma once

#include "core/task.h"
#include "server/api_result.h"
#include "server/credentials.h"
#include "server/identity/features.h"

#include <QStringList>

#include <variant>

class ApiCalls;

struct SuccessfulLoginResult
{
    QString token;
    QString userId;
    QString fullName;
    QString email;
};

struct FailedLoginResult
{
    // To be shown to the user.
    QString message;
};

// The site did not answer with JSON.
struct InvalidLoginResult
{};

using LoginResult = std::variant<InvalidLoginResult, FailedLoginResult, SuccessfulLoginResult>;

// Its calls throw when there is no answer or it cannot be read, and may outlive the client.
class IdentityClient
{
public:
    explicit IdentityClient(ApiCalls &calls) : m_calls(calls) {}

    // Is not retried, and a refusal signs nobody out. The device id is only logged.
    Task<LoginResult> logIn(QString userId, QString password, QUrl site, QString deviceId) const;

    Task<ApiResult<QStringList>> getCompanies(Credentials credentials) const;
    Task<ApiResult<GetFeaturesOut>> getFeatures(Credentials credentials) const;

private:
    ApiCalls &m_calls;
};
