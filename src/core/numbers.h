// Reading a number that the user typed.
#pragma once

#include <QString>

#include <optional>

// Blanks around it are ignored. Nothing for a text that is no finite number.
std::optional<double> parseNumber(const QString &text);
