// The network as Qt sees it.
#pragma once

#include "platform/connectivity.h"

class DesktopConnectivity : public Connectivity
{
public:
    DesktopConnectivity();

    Task<std::optional<QString>> lookUp(QString host) override;
    Task<bool> probe(ProbeAddress address, std::chrono::milliseconds timeout) override;
};
