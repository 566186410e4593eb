// The string tables for QML. Views use Strings.qml, whose look-ups follow the language.
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqml.h>

// Both properties share one notify signal, since a new language can also turn the writing
// direction.
class StringTables : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(bool rtl READ isRightToLeft NOTIFY languageChanged)

public:
    explicit StringTables(QObject *parent = nullptr);

    QString languageCode() const;
    bool isRightToLeft() const;

    // A call gives a binding nothing to watch, so the text follows the language only if the
    // binding passes the languageCode property or reads it in some other way.
    Q_INVOKABLE QString text(const QString &languageCode, const QString &key) const;
    Q_INVOKABLE QString format(const QString &format, const QStringList &arguments) const;
    Q_INVOKABLE static QString initialsOf(const QString &name);

signals:
    void languageChanged();
};
