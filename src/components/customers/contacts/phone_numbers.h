// Reading and judging phone numbers, and the countries that they belong to. A region is an upper-case ISO 3166 code.
#pragma once

#include <QStringList>

#include <optional>

struct ParsedPhone
{
    QString region;
    // Without the calling code and the trunk prefix.
    QString nationalNumber;
    // "+" and digits.
    QString international;
    bool isValid = false;
};

// A text without a calling code is read as a number of the region.
std::optional<ParsedPhone> parsePhone(const QString &text, const QString &region);

// Every region that has a calling code, sorted by name.
QStringList phoneRegions();

// Such as "+966"; empty for an unknown region.
QString dialCodeOf(const QString &region);
// In the language of the user interface.
QString countryNameOf(const QString &region);
// The address of a picture; empty when there is none.
QString flagOf(const QString &region);
