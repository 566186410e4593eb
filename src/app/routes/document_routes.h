// What the routes of every screen with a PdfWidget share.
#pragma once

#include "components/documents/pdf_widget_controller.h"

struct Composition;

PdfWidgetController::Dependencies pdfWidgetDependencies(Composition &app);
