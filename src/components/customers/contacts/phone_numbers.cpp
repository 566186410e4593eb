/*
 * Wraps libphonenumber for the phone rows and supplies the names and flags of countries from the
 * program's resources. Parsing and validity are kept apart: a text may be readable as a number and
 * still be no valid one. Regions are passed around as codes, and each name, dial code or flag is
 * looked up from the code when it is needed. Lookups that find nothing give an empty text or the
 * code itself instead of failing.
 */
#include "components/customers/contacts/phone_numbers.h"

#include "core/localizations.h"

#include <QCollator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <phonenumbers/phonenumberutil.h>

#include <set>

namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

const PhoneNumberUtil &phoneRules()
{
    // The library owns this one shared instance; it must not be deleted.
    return *PhoneNumberUtil::GetInstance();
}

QJsonObject readCountryNames()
{
    QFile file(":/countries/names.json");
    // If the file can't be opened, the object is empty and countryNameOf() shows the codes.
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

} // namespace

std::optional<ParsedPhone> parsePhone(const QString &text, const QString &region)
{
    PhoneNumber number;
    // The region matters for texts without a calling code; one that starts with "+" carries its
    // own.
    if (phoneRules().Parse(text.toStdString(), region.toStdString(), &number) != PhoneNumberUtil::NO_PARSING_ERROR)
        return std::nullopt;

    std::string ownRegion;
    std::string national;
    std::string international;
    phoneRules().GetRegionCodeForNumber(number, &ownRegion);
    // A number that fits no region's pattern gets a placeholder without a calling code. The main
    // region of its calling code is used instead, such as US for 1.
    if (phoneRules().GetCountryCodeForRegion(ownRegion) == 0)
        phoneRules().GetRegionCodeForCountryCode(number.country_code(), &ownRegion);
    phoneRules().GetNationalSignificantNumber(number, &national);
    phoneRules().Format(number, PhoneNumberUtil::E164, &international);
    return ParsedPhone{.region = QString::fromStdString(ownRegion),
                       .nationalNumber = QString::fromStdString(national),
                       .international = QString::fromStdString(international),
                       .isValid = phoneRules().IsValidNumber(number)};
}

QStringList phoneRegions()
{
    std::set<std::string> supported;
    phoneRules().GetSupportedRegions(&supported);
    QStringList regions;
    for (const std::string &region : supported)
        regions << QString::fromStdString(region);
    // The names are the sort key, compared by the rules of the user's locale; the set's order by
    // code would look random in a translated list.
    std::ranges::sort(regions, QCollator(AppLocalizations::instance().locale()), countryNameOf);
    return regions;
}

QString dialCodeOf(const QString &region)
{
    const int code = phoneRules().GetCountryCodeForRegion(region.toStdString());
    // The library answers 0 for a region that it doesn't know.
    return code > 0 ? "+" + QString::number(code) : QString();
}

QString countryNameOf(const QString &region)
{
    static const QJsonObject names = readCountryNames();
    // The file is read once, but the language is looked up at each call, so a change of language
    // takes effect. A missing region or translation gives the code.
    return names[region][AppLocalizations::instance().language().code].toString(region);
}

QString flagOf(const QString &region)
{
    const QString path = ":/countries/" + region.toLower() + ".png";
    // QFile wants ":/countries/sa.png", while QML wants the same picture as
    // "qrc:/countries/sa.png".
    return QFile::exists(path) ? "qrc" + path : QString();
}
