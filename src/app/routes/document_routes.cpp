/*
 * Builds the PDF screen's route, and the set of PdfWidget dependencies that other features' routes
 * use too.
 */
#include "app/routes/document_routes.h"

#include "app/composition.h"
#include "app/routes/feature_routes.h"
#include "screens/documents/basic_pdf_controller.h"

void addDocumentRoutes(RouteTable &routes, Composition &app)
{
    routes.add<Routes::PdfArguments>(Routes::pdf, [&app](const Routes::PdfArguments &document) {
        return View{"BasicPdfScreen",
                    makeController<BasicPdfController>(pdfWidgetDependencies(app), document.title, document.url)};
    });
}

// Called on each push, so the client gets the credentials of the user at that moment. It
// dereferences app.user(), which must not be null by then.
PdfWidgetController::Dependencies pdfWidgetDependencies(Composition &app)
{
    return {.client = PdfClient(app.calls, app.user()->credentials()),
            .api = app.api,
            .printer = app.printer,
            .saver = app.saver,
            .sharing = app.platform.sharing,
            .prompts = app.prompts,
            .clock = app.platform.clock,
            .documentsDirectory = app.platform.directories.documents};
}
