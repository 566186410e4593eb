/*
 * Opens a feature's page once the platform, the user's right and the caller's own hook have
 * agreed, in that order.
 */
#include "services/features/feature_gate.h"

#include "services/rights/rights_checker.h"
#include "services/session/pos_session_manager.h"

Task<> FeatureGate::open(FeatureDescription feature, std::function<bool()> onAdmitted)
{
    if (!AppFeatures::checkPlatformFeature(feature.id)) {
        m_prompts.showFeatureNotSupportedPopup();
        co_return;
    }
    // The hook runs only after the code check has passed, and a missing hook counts as consent.
    if (!co_await m_rights.checkTOTPFeature(feature.id) || (onAdmitted && !onAdmitted()))
        co_return;

    if (feature.needsShift)
        co_await m_sessions.manager()->navigateWithPosShift(feature.route);
    else
        co_await m_navigator.pushNamed(feature.route);
}
