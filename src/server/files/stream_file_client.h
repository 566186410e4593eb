// Downloads a file of the server into a directory, under the name that the server suggests.
#pragma once

#include "core/task.h"
#include "server/api_result.h"
#include "server/credentials.h"

class ApiCalls;

class StreamFileClient
{
public:
    StreamFileClient(ApiCalls &calls, Credentials credentials) : m_calls(calls), m_credentials(std::move(credentials))
    {}

    // Gives the file's path. A relative address is the site's, and either name goes through safeFileName(). A file of
    // that name is replaced only by a complete download. It never throws, so 401 and 426 are failures like any other.
    Task<ApiResult<QString>> streamFile(QUrl url, QString directory, QString defaultFileName) const;

private:
    ApiCalls &m_calls;
    Credentials m_credentials;
};
