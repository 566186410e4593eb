// Numbers as they are typed into the cart's fields.
#pragma once

#include <QString>

#include <optional>

// Absent unless the text is a finite number of 0 or more.
std::optional<double> typedNumber(const QString &text);
