// How a local operation reports a failure: as a localised text that can be shown as it is.
#pragma once

#include <QString>

#include <expected>
#include <optional>

template <typename T = void>
using Result = std::expected<T, QString>;

// The outcome of a check: absent means valid.
using ValidationError = std::optional<QString>;

// The status of one request in a screen's state.
enum class RequestStatus { Initial, Loading, Success, Error };
