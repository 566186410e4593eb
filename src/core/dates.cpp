/*
 * Turns QDateTime values into display texts or ISO texts, and reads ISO texts back. Display texts
 * go through formatDate(), which first rewrites the pattern in Qt's letters; the ISO texts do not
 * depend on the language. Both readers give nullopt for text that is no date, and the functions
 * that convert text to text then return their input.
 */
#include "core/dates.h"

#include "core/localizations.h"
#include "core/numbers.h"

namespace DateTimeHelper {

namespace {

// Qt's patterns differ from Unicode's in the letters for the weekday and for the half of the day.
QString toQtPattern(QString pattern)
{
    // "EEE, d MMM yyyy" becomes "ddd, d MMM yyyy", which Qt writes as "Tue, 5 Mar 2024" in
    // English.
    return pattern.replace('E', 'd').replace('a', "AP");
}

} // namespace

QString formatDate(const QDateTime &date, const QString &pattern, bool localize)
{
    const QLocale locale = localize ? AppLocalizations::instance().locale() : QLocale("en_US");
    QString text = locale.toString(date, toQtPattern(pattern));
    if (locale.language() != QLocale::Arabic)
        return text;
    // Amounts and counts beside the date are written in Latin digits, so the date's digits match them.
    return withLatinDigits(std::move(text)).replace(',', QChar(0x060C));
}

QString asDate(const QDateTime &date)
{
    // Takes the calendar date in the value's own time zone, without conversion, so a UTC value
    // gives the UTC date.
    return date.date().toString(Qt::ISODate);
}

QString asFullDate(const QDateTime &date)
{
    return formatDate(date, "EEE, d MMM yyyy");
}

QString toUtcTimeStamp(const QDateTime &date)
{
    return date.toUTC().toString(Qt::ISODateWithMs);
}

std::optional<QDateTime> parseTimeStamp(const QString &text)
{
    const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        return std::nullopt;
    // "2024-03-05T23:30:00+03:00" becomes 20:30 UTC, so a fixed offset does not reach the callers.
    // Text with "Z" is in UTC already, and text without a zone stays local.
    return date.timeSpec() == Qt::OffsetFromUTC ? date.toUTC() : date;
}

std::optional<QDateTime> parseServerUtc(const QString &text)
{
    // Without the "Z", parseTimeStamp() would take the server's time for local time.
    return parseTimeStamp(text.endsWith('Z') ? text : text + 'Z');
}

QString convertTimeStampToDate(const QString &text)
{
    const auto date = parseTimeStamp(text);
    return date ? asDate(*date) : text;
}

QString formatDeletionDateUtc(const QString &text)
{
    const auto date = parseServerUtc(text);
    return date ? asFullDate(date->toLocalTime()) : text;
}

bool isAfter(const QDateTime &date, const QDateTime &other)
{
    return other.date() >= date.date();
}

bool isAfterUtc(const QDateTime &date, const QDateTime &other)
{
    return isAfter(date, other.toUTC());
}

QDateTime dateTimeToZeroSeconds(const QDateTime &date)
{
    return {date.date(), QTime(date.time().hour(), date.time().minute())};
}

QDateTime dateTimeToDateOnly(const QDateTime &date)
{
    // Where a clock change skips midnight, startOfDay() gives the first moment that the day does
    // have.
    return date.date().startOfDay();
}

} // namespace DateTimeHelper
