// Small operations on texts.
#pragma once

#include <QString>

bool equalsIgnoreCase(const QString &text, const QString &other);
bool containsIgnoreCase(const QString &text, const QString &part);

// Every line feed becomes three blanks.
QString linesToSpaces(QString text);

// The first letters of the first two words.
QString getInitials(const QString &name);

// The run set apart from the direction of the text around it, in Unicode's first-strong isolates, so that a code,
// number or path inside an Arabic sentence keeps its own order and takes no neighbouring mark with it.
QString isolated(const QString &run);
// The text without the invisible marks and isolates that order it on the screen, for wherever it goes other than
// the screen.
QString withoutDirectionMarks(QString text);

// A random version 4 UUID, without braces.
QString newUuid();
