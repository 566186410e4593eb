/*
 * Turns a caught exception into what the caller and the user get to see. failureOf() maps it to an
 * ApiFailure, with a dialog for some types, while handleQuietly() reacts or logs without giving a
 * failure back. Both rethrow the exception to sort it by type, so the specific handlers have to
 * stand before the general one.
 */
#include "services/connection/api_wrapper.h"

#include "core/localizations.h"
#include "core/logging.h"
#include "core/prompts.h"
#include "server/api_errors.h"
#include "services/connection/app_offline_controller.h"

namespace {

const Logger apiLogger = makeLogger("Call API");

QString describe(const std::exception &exception)
{
    return typeNameOf(exception) + ": " + exception.what();
}

ApiFailure offline()
{
    return {ApiCodes::offline, valueOf("check_network")};
}

template <typename T>
Task<ApiFailure> once(Task<T> dialog, ApiFailure failure)
{
    co_await dialog;
    co_return failure;
}

} // namespace

Task<ApiFailure> ApiWrapper::failureOf(std::exception_ptr error)
{
    // A handler cannot wait, so it leaves here what is to be waited for.
    std::optional<Task<ApiFailure>> pending;
    try {
        std::rethrow_exception(error);
    } catch (const UnsupportedVersionException &exception) {
        pending.emplace(demandUpdate(exception));
    } catch (const UnauthorizedException &) {
        m_logout();
        co_return ApiFailure{ApiCodes::unauthorized, valueOf("logged_out_msg")};
    } catch (const SocketException &exception) {
        apiLogger.error(describe(exception));
        pending.emplace(explainSocketError(exception.url.toDisplayString(), describe(exception)));
    } catch (const TimeoutException &exception) {
        apiLogger.error(describe(exception));
        co_return ApiFailure{ApiCodes::timeout,
                             valueOfFormat("timeout_message_format", {QString::number(exception.seconds())})};
    } catch (const HandshakeException &) {
        co_return offline();
    } catch (const AbortedException &) {
        co_return offline();
    } catch (const std::exception &exception) {
        apiLogger.error(describe(exception));
        pending.emplace(askForSupport(exception));
    }
    // Always set when this is reached, as the other handlers have returned by now. An exception
    // not derived from std::exception would leave the function instead.
    co_return co_await *pending;
}

Task<> ApiWrapper::handleQuietly(std::exception_ptr error)
{
    std::optional<Task<ApiFailure>> pending;
    try {
        std::rethrow_exception(error);
    } catch (const UnauthorizedException &) {
        m_logout();
    } catch (const UnsupportedVersionException &exception) {
        pending.emplace(demandUpdate(exception));
    } catch (const std::runtime_error &exception) {
        makeLogger("Call").error(describe(exception));
    } catch (const std::exception &exception) {
        apiLogger.error(describe(exception));
        // Started without being awaited, unlike the update dialog, so the caller gets its fallback
        // before this dialog is closed.
        startTask(discardResult(askForSupport(exception)));
    }
    if (pending)
        co_await *pending;
}

Task<ApiFailure> ApiWrapper::demandUpdate(const UnsupportedVersionException &exception)
{
    // This is no coroutine: it reads the exception before it returns, so the task made by once()
    // holds its own copies and may run on after the handler has ended.
    const VersionErrorOut version = exception.version.value_or(VersionErrorOut{valueOf("force_update")});
    return once(m_prompts.showForceUpdateDialog(version.message, version.link),
                {ApiCodes::forceUpdate, valueOf("force_update")});
}

// Takes its texts by value, because it is awaited after the handler that held the exception has
// ended.
Task<ApiFailure> ApiWrapper::explainSocketError(QString url, QString details)
{
    // Without a connection the URL is not to blame, so the failure is reported as being offline
    // and no dialog opens.
    if (!co_await m_monitor.isConnected())
        co_return offline();
    co_await m_prompts.showErrorDialog(valueOfFormat("socket_error_to_url_format", {url.toHtmlEscaped()}),
                                       {.details = details});
    co_return ApiFailure{ApiCodes::socketException};
}

Task<ApiFailure> ApiWrapper::askForSupport(const std::exception &exception)
{
    // The type name of the exception serves as the code of the failure.
    return once(m_prompts.showErrorDialog(valueOf("need_technical_support"), {.details = describe(exception)}),
                {typeNameOf(exception)});
}
