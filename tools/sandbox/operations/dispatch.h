// Finds the operation that a request names, checks the request against it and runs it.
#pragma once

#include "sandbox/protocol/http.h"

#include <expected>

namespace sandbox {

struct Shop;

// The error says how the request breaks the protocol. A refusal by the shop is an ordinary response.
std::expected<Response, std::string> dispatch(Shop &shop, const Request &request);

// A refusal in the form that the named operation gives it.
Response refusalBy(const std::string &name, int status, const std::string &code, const std::string &message);

} // namespace sandbox
