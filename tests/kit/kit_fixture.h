// The kit's window with its prompts, on a machine that records what it is asked.
#pragma once

#include "kit/prompts/window_prompts.h"
#include "support/platform/fake_platform.h"
#include "support/window/window_driver.h"

struct KitFixture : testing::Test
{
    ManualClock clock;
    FakeDesktop desktop;
    KitWindow window;
    WindowPrompts prompts{window, clock, desktop, desktop};
    WindowDriver ui{window};
    ViewStack &views = window.views();

    void TearDown() override
    {
        views.closeAll();
        processEvents();
    }
};
