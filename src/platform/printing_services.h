// What printing needs of the operating system.
#pragma once

#include "core/result.h"
#include "core/task.h"

#include <QByteArray>

class PrintDialog
{
public:
    virtual ~PrintDialog() = default;

    // True when the document went to a printer, false when the user cancelled.
    virtual Task<Result<bool>> print(QByteArray pdf) = 0;
};

class BrowserFinder
{
public:
    virtual ~BrowserFinder() = default;

    // The path of an installed Chromium-family browser that runs.
    virtual Task<std::optional<QString>> tryDetectChromeOrEdge() = 0;
};
