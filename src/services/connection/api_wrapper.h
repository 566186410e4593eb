// What goes around every server call: turns its exceptions into failures, and signs out or demands an update when the
// server says so.
#pragma once

#include "core/task.h"
#include "server/api_result.h"

#include <exception>
#include <functional>

class AppOfflineController;
class Prompts;
struct UnsupportedVersionException;

class ApiWrapper
{
public:
    // `logout` starts the forced sign-out, which runs beside the caller.
    ApiWrapper(Prompts &prompts, AppOfflineController &monitor, std::function<void()> logout)
        : m_prompts(prompts), m_monitor(monitor), m_logout(std::move(logout))
    {}

    // Where it shows a dialog, it ends only when that has closed: `co_await m_api.callApi(m_client.getProfiles())`.
    template <typename T>
    Task<ApiResult<T>> callApi(Task<ApiResult<T>> call)
    {
        std::exception_ptr error;
        try {
            co_return co_await std::move(call);
        } catch (const std::exception &) {
            error = std::current_exception();
        }
        co_return ApiResult<T>(std::unexpect, co_await failureOf(error));
    }

    // For an operation that gives a plain value. Trouble with the network is only logged.
    template <typename T>
    Task<T> call(Task<T> operation, std::type_identity_t<T> fallback)
    {
        std::exception_ptr error;
        try {
            co_return co_await std::move(operation);
        } catch (const std::exception &) {
            error = std::current_exception();
        }
        co_await handleQuietly(error);
        co_return fallback;
    }

private:
    Task<ApiFailure> failureOf(std::exception_ptr error);
    Task<> handleQuietly(std::exception_ptr error);
    Task<ApiFailure> demandUpdate(const UnsupportedVersionException &exception);
    Task<ApiFailure> explainSocketError(QString url, QString details);
    Task<ApiFailure> askForSupport(const std::exception &exception);

    Prompts &m_prompts;
    AppOfflineController &m_monitor;
    std::function<void()> m_logout;
};
