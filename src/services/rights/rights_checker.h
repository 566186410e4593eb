// Decides whether the signed-in user may do a guarded thing, asking for a supervisor's code where one is needed.
#pragma once

#include "core/task.h"
#include "server/identity/features.h"

class Application;
class Prompts;
class TOTPHelper;

// Whether the feature has the key and the period that a code is made from.
bool hasCodeSettings(const FeatureOut &feature);

// Whether its holder is a supervisor for it.
bool canGenerateCodes(const FeatureOut &feature);

class SupervisorPrompt
{
public:
    virtual ~SupervisorPrompt() = default;

    // True once the feature's current code has been entered.
    virtual Task<bool> askForCode(FeatureOut feature) = 0;
};

class RightsChecker
{
public:
    RightsChecker(const Application &application, const TOTPHelper &totp, SupervisorPrompt &supervisor,
                  Prompts &prompts)
        : m_application(application), m_totp(totp), m_supervisor(supervisor), m_prompts(prompts)
    {}

    // Works offline. A feature that the user lacks is refused without a word: the caller knows what to say.
    Task<bool> checkTOTPFeature(QString featureId);

private:
    const Application &m_application;
    const TOTPHelper &m_totp;
    SupervisorPrompt &m_supervisor;
    Prompts &m_prompts;
};
