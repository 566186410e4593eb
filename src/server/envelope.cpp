/*
 * Takes the bodies of answers apart. decodeBody() comes first and makes JSON of the bytes; the
 * caller then picks readEnvelope() or readFailure(), since neither of them sees the status.
 */
#include "server/envelope.h"

#include "core/localizations.h"
#include "server/api_errors.h"

Json decodeBody(const HttpResponse &response)
{
    std::optional<Json> body = parseJson(response.utf8Body());
    if (!body)
        throw FormatException(response.status);
    return std::move(*body);
}

QString readEnvelope(const Json &body, const DataReader &readData)
{
    QString message;
    // The outer "message" is the envelope, the inner one its text: {"message": {"message": "Done",
    // "data": [1]}} hands [1] to the reader and returns "Done".
    Wire::reading(body).object("message", [&](Wire &envelope) {
        envelope.field("message", message);
        envelope.dropped<QString>("error_code");
        envelope.dropped<QString>("developer_message");
        if (envelope.has("data"))
            envelope.read("data", readData);
    });
    return message;
}

ApiFailure readFailure(const Json &body)
{
    Wire wire = Wire::reading(body);
    // This stands when the body has neither key, as with {}. If both are there, "message" wins.
    ApiFailure failure = unexpectedResponse();
    if (wire.has("message")) {
        wire.object("message", [&failure](Wire &error) {
            error.field("error_code", failure.code);
            error.field("message", failure.message);
        });
    } else if (wire.has("exception")) {
        wire.field("exc_type", failure.code);
        wire.field("exception", failure.message);
    }
    return failure;
}

ApiFailure unexpectedResponse()
{
    return {ApiCodes::unexpectedResponse, valueOf("unexpected_response_error")};
}
