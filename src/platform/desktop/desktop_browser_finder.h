// Finds a browser among a few candidates, by asking each for its version where it can tell.
#pragma once

#include "core/clock.h"
#include "platform/printing_services.h"

#include <vector>

struct BrowserCandidate
{
    QString path;
    // What its version output starts with, in any case. Without one it is not run: the file has only to be there.
    std::optional<QString> productName;
};

// Edge at its fixed place on Windows; elsewhere the browsers on the search path.
std::vector<BrowserCandidate> systemBrowserCandidates();

class DesktopBrowserFinder : public BrowserFinder
{
public:
    static constexpr auto timeout = 10s;

    DesktopBrowserFinder(Clock &clock, std::vector<BrowserCandidate> candidates)
        : m_clock(clock), m_candidates(std::move(candidates))
    {}

    Task<std::optional<QString>> tryDetectChromeOrEdge() override;

private:
    Task<bool> namesItself(QString path, QString productName);

    Clock &m_clock;
    const std::vector<BrowserCandidate> m_candidates;
};
