// Writing, reading and comparing dates.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace DateTimeHelper {

// The date and time at the start of a log line.
inline const QString logPattern = QStringLiteral("yyyy-MM-dd h:mm a");

// The pattern is a Unicode date pattern. Localised text follows the language of the user interface: in Arabic it has
// the Arabic names and comma, with Latin digits.
QString formatDate(const QDateTime &date, const QString &pattern, bool localize = true);

// "2024-03-05" in every language.
QString asDate(const QDateTime &date);

// "Tue, 5 Mar 2024", localised.
QString asFullDate(const QDateTime &date);

// The form in which time stamps are stored and sent: "2024-03-05T20:30:00.000Z".
QString toUtcTimeStamp(const QDateTime &date);

// Reads an ISO-8601 date, or date and time with "T" or a blank between them. Without a zone it is local time.
std::optional<QDateTime> parseTimeStamp(const QString &text);

// Reads the server's "yyyy-MM-dd HH:mm:ss" as UTC.
std::optional<QDateTime> parseServerUtc(const QString &text);

// A time stamp as "yyyy-MM-dd". Text that is no time stamp comes back as it is.
QString convertTimeStampToDate(const QString &text);

// The server's UTC deletion moment as a local full date. Text that is no such moment comes back as it is.
QString formatDeletionDateUtc(const QString &text);

// Whether the calendar date of `other` is that of `date` or later, each in its own time zone.
bool isAfter(const QDateTime &date, const QDateTime &other);
bool isAfterUtc(const QDateTime &date, const QDateTime &other);

QDateTime dateTimeToZeroSeconds(const QDateTime &date);
QDateTime dateTimeToDateOnly(const QDateTime &date);

} // namespace DateTimeHelper
