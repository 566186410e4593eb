// Turns a page of HTML into an A4 PDF document.
#pragma once

#include "core/result.h"
#include "core/task.h"

#include <QByteArray>

class PdfRenderer
{
public:
    virtual ~PdfRenderer() = default;

    virtual Task<Result<QByteArray>> render(QString browserExecPath, QString page) = 0;
};
