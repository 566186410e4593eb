/*
 * Fetches a document with one plain request and gives its bytes, held whole in memory, or a
 * failure read from the JSON of the error.
 */
#include "server/files/pdf_client.h"

#include "server/api_calls.h"
#include "server/envelope.h"

namespace {

// Unlike that of an operation, this error has no envelope around it.
ApiFailure readPdfResponse(const Json &body)
{
    ApiFailure failure;
    Wire wire = Wire::reading(body);
    wire.field("message", failure.message);
    wire.field("error_code", failure.code);
    wire.dropped<QString>("developer_message");
    return failure;
}

} // namespace

Task<ApiResult<QByteArray>> PdfClient::getBinaryFile(QUrl url) const
{
    const Logger logger = makeLogger("PdfClient");
    logger.info("GET: " + url.toDisplayString());
    // resolved() completes a relative address and leaves an absolute one as it is. Since
    // sendPlain() throws for no status, 401 and 426 also arrive here as answers.
    const HttpResponse response = co_await m_calls.sendPlain({.url = m_credentials.site.resolved(url),
                                                              .headers = {{"Content-Type", "application/json"}},
                                                              .credentials = m_credentials,
                                                              .timeout = downloadTimeout});
    logger.info(QString("OUTPUT %1").arg(response.status));
    if (response.status == 200)
        co_return ok(response.body);

    logger.info("OUTPUT " + response.utf8Body());
    // Only an error is decoded as JSON. If it is not JSON, FormatException leaves the task instead
    // of a failure being returned.
    co_return std::unexpected(readPdfResponse(decodeBody(response)));
}
