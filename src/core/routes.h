// The names by which one screen reaches another. src/app/route_table.cpp says what each one opens.
#pragma once

#include <QString>

namespace Routes {

inline constexpr auto root = "/";
inline constexpr auto login = "/login";
inline constexpr auto home = "/home";
inline constexpr auto settings = "/settings";
inline constexpr auto totp = "/totp";
inline constexpr auto underConstruction = "/underConstruction";

inline constexpr auto pdf = "/pdf";
struct PdfArguments
{
    QString title;
    // A relative address is the site's.
    QString url;
};
// Accepted once a shift is open and stored.
inline constexpr auto openShift = "/openShift";
// Pushed with MasterDataArguments.
inline constexpr auto masterData = "/masterData";

} // namespace Routes

struct MasterDataArguments
{
    QString posProfileId;
    bool forceFullReload = false;
    bool canCancel = false;
};
