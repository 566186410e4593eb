// Numbers as they are typed into the cart's fields.
#pragma once

#include <QString>

#include <optional>

// Absent unless the text is a finite number of 0 or more.
std::optional<double> typedNumber(const QString &text);

// Drops what binary arithmetic adds: 11.5 - 9.2 is 2.3, which a limit of 2.3 allows, and not a hair more.
double withoutNoise(double value);
