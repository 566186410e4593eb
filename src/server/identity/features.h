// A user's rights, as the server hands them out.
#pragma once

#include <QString>

#include <optional>
#include <vector>

class Wire;

// The settings of a feature's supervisor codes.
struct TotpOut
{
    std::optional<QString> key;
    // The period of a code, in seconds.
    std::optional<int> interval;
    // True when this user must enter a code to use the feature; false when this user may generate its codes.
    std::optional<bool> needsAuth;

    bool operator==(const TotpOut &) const = default;
};

struct FeatureOut
{
    QString id;
    QString title;
    std::optional<TotpOut> totp;

    bool operator==(const FeatureOut &) const = default;
};

struct GetFeaturesOut
{
    std::vector<FeatureOut> features;
};

void wireFields(Wire &wire, TotpOut &totp);
void wireFields(Wire &wire, FeatureOut &feature);
void wireFields(Wire &wire, GetFeaturesOut &answer);

namespace AppFeatures {

inline constexpr auto sales = "DodoRAV_Sales";
inline constexpr auto returns = "DodoRAV_Returns";
inline constexpr auto returnInvoice = "DodoRAV_Return_Invoice";
inline constexpr auto paymentEntry = "DodoRAV_Payment_Entry";
inline constexpr auto customerStatement = "DodoRAV_Customer_SOA";
inline constexpr auto inwardMaterialRequests = "DodoRAV_Material_Requests_Inward";
inline constexpr auto outwardMaterialRequests = "DodoRAV_Material_Requests_Outward";
inline constexpr auto createMaterialRequests = "DodoRAV_Create_Material_Requests";
inline constexpr auto quotation = "DodoRAV_Quotation";
inline constexpr auto multiplePrinting = "DodoRAV_Multiple_Printing";
// A discount, or a quantity of one item, above the allowed maximum.
inline constexpr auto exceedLimits = "LdmkQMX_Ctazg_Ksplki_Lcq_Yygfnxwo";

// Whether this client can open the feature.
bool checkPlatformFeature(const QString &id);

} // namespace AppFeatures
