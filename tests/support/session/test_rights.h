// The real right check of a test till, with a supervisor who answers as told.
#pragma once

#include "core/totp.h"
#include "services/rights/rights_checker.h"
#include "support/session/test_session.h"

struct TestRights : SupervisorPrompt
{
    explicit TestRights(TestTill &till)
        : totp(till.clock, till.machine.settings.totpPrefix), checker(till.application, totp, *this, till.prompts)
    {}

    Task<bool> askForCode(FeatureOut) override
    {
        ++codesAsked;
        co_await nextTurn(&context);
        co_return auto(approves);
    }

    bool approves = false;
    int codesAsked = 0;
    QObject context;
    TOTPHelper totp;
    RightsChecker checker;
};
