/*
 * Compares, cleans and marks up short texts, working on UTF-16 code units.
 */
#include "core/text.h"

#include <QStringList>
#include <QUuid>

bool equalsIgnoreCase(const QString &text, const QString &other)
{
    return text.toLower() == other.toLower();
}

bool containsIgnoreCase(const QString &text, const QString &part)
{
    return text.toLower().contains(part.toLower());
}

QString linesToSpaces(QString text)
{
    return text.replace('\n', "   ");
}

QString getInitials(const QString &name)
{
    QString initials;
    // A character beyond U+FFFF takes two code units, and half of one would not display.
    for (const QString &word : name.simplified().split(' ', Qt::SkipEmptyParts).mid(0, 2))
        initials += word.left(word.front().isHighSurrogate() ? 2 : 1);
    return initials;
}

QString isolated(const QString &run)
{
    // U+2068 opens the isolate and U+2069 closes it, so neither may be dropped alone.
    return QChar(0x2068) + run + QChar(0x2069);
}

QString withoutDirectionMarks(QString text)
{
    // Covers the three single marks, then the embeddings and overrides, then the isolates.
    text.removeIf([](QChar c) {
        const char16_t code = c.unicode();
        return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E)
               || (code >= 0x2066 && code <= 0x2069);
    });
    return text;
}

QString newUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
