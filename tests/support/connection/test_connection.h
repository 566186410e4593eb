// A sandbox server, and everything that a service needs to call it.
#pragma once

#include "sandbox/server.h"
#include "server/api_calls.h"
#include "services/connection/api_wrapper.h"
#include "services/connection/app_offline_controller.h"
#include "support/base/recorded_prompts.h"
#include "support/platform/fake_platform.h"

// The clock stands still, so a call that has to be retried ends only after clock.run() or clock.advance().
struct TestConnection
{
    TestConnection();
    ~TestConnection();

    Credentials credentials(const QString &userName = "cashier") { return {server.site(), server.token(userName)}; }

    // Pulls the cable and stops the server, or undoes both.
    void setOnline(bool isOnline);

    sandbox::Server server;
    ManualClock clock;
    RecordedPrompts prompts;
    FakeConnectivity connectivity;
    int logouts = 0;
    ApiCalls calls{clock};
    AppOfflineController monitor{connectivity, clock, {}};
    ApiWrapper api{prompts, monitor, [this] { ++logouts; }};
};
