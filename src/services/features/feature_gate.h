// The one way into a feature: past the platform check, the supervisor's code, the shift and the session.
#pragma once

#include "core/task.h"
#include "services/features/feature_catalogue.h"

class Navigator;
class POSSessionRegistry;
class Prompts;
class RightsChecker;

class FeatureGate
{
public:
    FeatureGate(RightsChecker &rights, POSSessionRegistry &sessions, Navigator &navigator, Prompts &prompts)
        : m_rights(rights), m_sessions(sessions), m_navigator(navigator), m_prompts(prompts)
    {}

    // Ends when the feature's page has closed, or a check has failed. `onAdmitted` runs once the user's right is
    // confirmed, and may call the rest off by giving false.
    Task<> open(FeatureDescription feature, std::function<bool()> onAdmitted = {});

private:
    RightsChecker &m_rights;
    POSSessionRegistry &m_sessions;
    Navigator &m_navigator;
    Prompts &m_prompts;
};
