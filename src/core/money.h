// Amounts in cents' precision, and the two ways in which numbers are rounded to it.
#pragma once

#include <QString>

#include <compare>

// An amount that is rounded to two decimals after every operation, by the exact binary value: 2.675 is stored just
// below the half cent and becomes 2.67, while a true tie such as 0.125 goes away from zero.
class Money
{
public:
    constexpr Money() = default;
    explicit Money(double amount);

    constexpr double amount() const { return m_amount; }
    QString toString() const;

    Money operator+(Money other) const { return Money(m_amount + other.m_amount); }
    Money operator-(Money other) const { return Money(m_amount - other.m_amount); }
    Money operator*(double factor) const { return Money(m_amount * factor); }
    Money &operator+=(Money other) { return *this = *this + other; }
    Money &operator-=(Money other) { return *this = *this - other; }
    friend auto operator<=>(Money, Money) = default;

private:
    double m_amount = 0;
};

// Rounds the value times 100 to a whole number, halves away from zero. Unlike Money, 2.675 becomes 2.68.
double toPrecision(double value, int decimals = 2);

// Rounds to cents the shortest decimal that reads back as the value, halves away from zero, so that an amount is
// rounded as it is written: 1.005, whose double lies just below the half cent, becomes 1.01.
double roundedAsWritten(double value);

// Drops what binary arithmetic adds, and nothing that could come to a cent: 11.5 - 9.2 is 2.3, which a limit of 2.3
// allows, and not a hair more.
double withoutNoise(double value);

// Fixed-point text, rounded as Money is. A small negative number gives "-0.00".
QString asFixed(double value, int decimals = 2);

// An amount as a text shows it: asFixed(), a blank and the currency's title, such as "12.50 SAR". Without a title, the
// number alone. A screen that can draw the currency's symbol puts the symbol in place of the title.
QString asAmount(double value, const QString &currencyTitle);

// A percent with two decimals, such as "12.50%", isolated so that the sign stays after the digits inside an Arabic
// line as it does alone.
QString asPercent(double value);

// The shortest text that reads back as the same number, with ".0" after a whole one.
QString asShortest(double value);
