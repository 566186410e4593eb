/*
 * Answers from the features held in the session whether one may be used, and hands over to the
 * supervisor prompt when a code is needed.
 */
#include "services/rights/rights_checker.h"

#include "core/localizations.h"
#include "core/prompts.h"
#include "core/totp.h"
#include "services/user/application.h"

namespace {

// A feature that has a key is guarded unless the server says otherwise.
bool needsCode(const FeatureOut &feature)
{
    // An explicit needsAuth wins; without one, the presence of a key decides.
    return feature.totp && feature.totp->needsAuth.value_or(feature.totp->key.has_value());
}

} // namespace

bool hasCodeSettings(const FeatureOut &feature)
{
    return feature.totp && !feature.totp->key.value_or("").isEmpty() && feature.totp->interval > 0;
}

bool canGenerateCodes(const FeatureOut &feature)
{
    // An absent needsAuth does not equal false, so only an explicit false qualifies.
    return feature.totp && feature.totp->needsAuth == false;
}

Task<bool> RightsChecker::checkTOTPFeature(QString featureId)
{
    const auto session = m_application.session();
    if (!session)
        co_return false;
    const auto feature = std::ranges::find(session->features(), featureId, &FeatureOut::id);
    if (feature == session->features().end())
        co_return false;
    if (!needsCode(*feature))
        co_return true;
    // A guarded feature is never let through for want of settings: it ends in the dialog and a
    // refusal.
    if (m_totp.isConfigured() && hasCodeSettings(*feature))
        co_return co_await m_supervisor.askForCode(*feature);

    co_await m_prompts.showErrorDialog(m_totp.isConfigured() ? valueOf("totp_settings_incomplete")
                                                             : valueOf("totp_prefix_missing"));
    co_return false;
}
