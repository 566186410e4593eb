// How a CurrencyWidget writes an amount, and which currencies have a picture for a symbol.
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

class CurrencyConfig : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Empty for a currency that is shown by its title.
    Q_INVOKABLE static QString pictureOf(const QString &currencyId);
    // What stands before that picture, or in its place. An amount that is not a number is left out.
    Q_INVOKABLE static QString textOf(double amount, const QString &currencyId, const QString &currencyTitle);
};
