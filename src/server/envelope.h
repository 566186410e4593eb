// The forms that every answer of the server takes: an envelope around its data, or one of two kinds of error.
#pragma once

#include "server/api_result.h"
#include "server/transport/http_message.h"
#include "server/wire.h"

using DataReader = std::function<void(const Json &data)>;

// Throws FormatException.
Json decodeBody(const HttpResponse &response);

// Gives the envelope's "data" to the reader unless it is missing or null, and returns the envelope's "message".
// Throws WireError.
QString readEnvelope(const Json &body, const DataReader &readData);

// The failure that the body of an error answer tells of. Throws WireError when it has one of the two forms but not its
// texts.
ApiFailure readFailure(const Json &body);

ApiFailure unexpectedResponse();
