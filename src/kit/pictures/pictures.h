// Renders and tints the SVG pictures of assets/ for Picture.qml.
#pragma once

#include <QColor>
#include <QHash>
#include <QObject>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

class Pictures : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Pictures *create(QQmlEngine *engine, QJSEngine *);

    // A transparent tint leaves the picture its own colours.
    Q_INVOKABLE static QUrl urlOf(const QString &name, const QColor &tint);
    Q_INVOKABLE QSizeF sizeOf(const QString &name);

private:
    explicit Pictures(QQmlEngine &engine);

    QHash<QString, QSizeF> m_sizes;
};
