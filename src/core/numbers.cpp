#include "core/numbers.h"

#include <cmath>

QString withLatinDigits(QString text)
{
    for (QChar &character : text) {
        if (character.isDigit())
            character = QChar('0' + character.digitValue());
        else if (character == QChar(0x066B))
            character = '.';
    }
    return text;
}

std::optional<double> parseNumber(const QString &text)
{
    bool isNumber = false;
    const double number = withLatinDigits(text).toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}
