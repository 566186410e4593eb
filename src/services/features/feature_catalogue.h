// The modules of the client and the features in each, as far as a user holds them.
#pragma once

#include <QString>

#include <vector>

class UserSessionData;

struct FeatureDescription
{
    QString id;
    // A key of the string tables.
    QString title;
    // The name of a picture.
    QString icon;
    QString route;
    // Its route is pushed with the POS session.
    bool needsShift = true;
};

struct ModuleDescription
{
    QString id;
    QString title;
    QString icon;
    // Of the module's own home page; empty when it has none.
    QString route;
    std::vector<FeatureDescription> features;
};

namespace ModuleIds {

inline constexpr auto pos = "DodoRAV";
inline constexpr auto accounting = "KivoAccounting";
inline constexpr auto materialRequests = "KivoMaterialRequest";
inline constexpr auto quotation = "DodoRAVQuotation";

} // namespace ModuleIds

// Every module, also those of which the user holds nothing.
std::vector<ModuleDescription> getModules(const UserSessionData &user);

// Throws for an id that is none of ModuleIds.
ModuleDescription getModule(const UserSessionData &user, const QString &id);
