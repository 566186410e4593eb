// Fetches a PDF document of the server for showing.
#pragma once

#include "core/task.h"
#include "server/api_result.h"
#include "server/credentials.h"

class ApiCalls;

class PdfClient
{
public:
    PdfClient(ApiCalls &calls, Credentials credentials) : m_calls(calls), m_credentials(std::move(credentials)) {}

    // One attempt. A relative address is the site's. Throws as ApiCalls does, so it goes through ApiWrapper.
    Task<ApiResult<QByteArray>> getBinaryFile(QUrl url) const;

private:
    ApiCalls &m_calls;
    Credentials m_credentials;
};
