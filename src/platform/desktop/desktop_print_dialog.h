// The system's print dialog for a PDF document, without a nested event loop.
#pragma once

#include "platform/printing_services.h"

class DesktopPrintDialog : public PrintDialog
{
public:
    Task<Result<bool>> print(QByteArray pdf) override;
};
