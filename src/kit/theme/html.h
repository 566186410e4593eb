// Reduces an HTML fragment from the server to markup that is safe to show.
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

class Html : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Keeps the text, bold, italics, underlining and line breaks: no pictures, links or style sheets.
    Q_INVOKABLE static QString toStyledText(const QString &fragment);
};
