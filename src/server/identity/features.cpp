/*
 * Reads the features that a user has been given, each with optional settings for its codes, and
 * tells which of them this client can open.
 */
#include "server/identity/features.h"

#include "server/wire.h"

void wireFields(Wire &wire, TotpOut &totp)
{
    wire.field("key", totp.key);
    wire.field("interval", totp.interval);
    wire.field("needs_auth", totp.needsAuth);
}

void wireFields(Wire &wire, FeatureOut &feature)
{
    wire.field("id", feature.id);
    wire.field("title", feature.title);
    wire.field("totp", feature.totp);
}

void wireFields(Wire &wire, GetFeaturesOut &answer)
{
    wire.field("features", answer.features);
}

// Compares the whole id, case included. multiplePrinting and exceedLimits are not in the list, so
// they give false just as an unknown id does. A new feature that can be opened needs an entry here
// besides its constant.
bool AppFeatures::checkPlatformFeature(const QString &id)
{
    static const QStringList platformFeatures{sales,
                                              returns,
                                              returnInvoice,
                                              paymentEntry,
                                              customerStatement,
                                              inwardMaterialRequests,
                                              outwardMaterialRequests,
                                              createMaterialRequests,
                                              quotation};
    return platformFeatures.contains(id);
}
