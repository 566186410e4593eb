// Asks for a supervisor's code with the code dialog.
#pragma once

#include "services/rights/rights_checker.h"

// Connects the rights check to the code dialog. It owns none of the three objects it refers to,
// and passes two of them on to each dialog, so they must outlive both.
class Navigator;

class SupervisorDialogPrompt : public SupervisorPrompt
{
public:
    SupervisorDialogPrompt(Navigator &navigator, const TOTPHelper &totp, Prompts &prompts)
        : m_navigator(navigator), m_totp(totp), m_prompts(prompts)
    {}

    Task<bool> askForCode(FeatureOut feature) override;

private:
    Navigator &m_navigator;
    const TOTPHelper &m_totp;
    Prompts &m_prompts;
};
