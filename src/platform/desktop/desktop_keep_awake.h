// Keeps the display on, through the power manager on Windows and the screen saver's D-Bus interface elsewhere.
#pragma once

#include "platform/desktop_services.h"

class DesktopKeepAwake : public KeepAwake
{
public:
    std::shared_ptr<void> hold() override;

private:
    // All holders share one request to the system.
    std::weak_ptr<void> m_request;
};
