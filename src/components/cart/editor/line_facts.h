// What the line editor tells about its line without letting it be changed.
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

struct CartLine;
struct POSProfileData;

// Holds copies with no link to the line, so a changed line needs another call of the factory.
struct LineFacts
{
    Q_GADGET
    QML_VALUE_TYPE(lineFacts)
    Q_PROPERTY(QString itemCode MEMBER itemCode)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString itemGroup MEMBER itemGroup)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString stock MEMBER stock)
    Q_PROPERTY(QString minimumSellingRate MEMBER minimumSellingRate)
    Q_PROPERTY(QString returnedLineId MEMBER returnedLineId)
    Q_PROPERTY(QString currencyId MEMBER currencyId)
    Q_PROPERTY(QString currencyTitle MEMBER currencyTitle)

public:
    static LineFacts of(const CartLine &line, const POSProfileData &profile);

    QString itemCode;
    QString title;
    QString itemGroup;
    // Empty when the line has no picture.
    QString imageUrl;
    // Localized wording around the line's quantity, not a number to calculate with.
    QString stock;
    // Depends on the profile's maximum item discount as well as on the line.
    QString minimumSellingRate;
    // Empty when the line names none.
    QString returnedLineId;
    QString currencyId;
    QString currencyTitle;
};
