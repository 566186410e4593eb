// What stands in place of content that a failed server call could not bring.
#pragma once

#include "core/localizations.h"
#include "server/api_result.h"

// Never empty, though the message of a failure that a dialog has already explained is.
inline QString failureText(const ApiFailure &failure)
{
    return failure.message.isEmpty() ? valueOf("error") : failure.message;
}
