// Small operations on texts.
#pragma once

#include <QString>

bool equalsIgnoreCase(const QString &text, const QString &other);
bool containsIgnoreCase(const QString &text, const QString &part);

// Every line feed becomes three blanks.
QString linesToSpaces(QString text);

// The first letters of the first two words.
QString getInitials(const QString &name);

// A random version 4 UUID, without braces.
QString newUuid();
