// Reading a number that the user typed.
#pragma once

#include <QString>

#include <optional>

// The digits of any script become 0 to 9, and the Arabic decimal separator a point. An Arabic keyboard may type
// either kind of digit, and the screens write numbers with Latin digits in both languages.
QString withLatinDigits(QString text);

// Blanks around it are ignored, and digits of any script are read. Nothing for a text that is no finite number.
std::optional<double> parseNumber(const QString &text);
