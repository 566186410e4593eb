/*
 * Binds the two steps of a return to their routes: the invoice search, pushed with a session, and
 * the return of one invoice, pushed with its own arguments.
 */
#include "app/composition.h"
#include "app/routes/feature_routes.h"
#include "screens/returns/invoice/pos_return_invoice_controller.h"
#include "screens/returns/search/pos_invoice_list_controller.h"

void addReturnRoutes(RouteTable &routes, Composition &app)
{
    routes.add<std::shared_ptr<POSSession>>(Routes::invoiceSearch, [&app](const std::shared_ptr<POSSession> &session) {
        return View{"POSInvoiceListScreen", makeController<POSInvoiceListController>(session, app.features)};
    });
    routes.add<ReturnInvoiceArguments>(Routes::returnInvoice, [&app](const ReturnInvoiceArguments &arguments) {
        // Filled by position, so the order here must follow the fields of Dependencies.
        const POSReturnInvoiceController::Dependencies dependencies{app.rights, app.printer, app.platform.clipboard,
                                                                    app.platform.directories.temporary};
        return View{"POSReturnInvoiceScreen", makeController<POSReturnInvoiceController>(arguments, dependencies)};
    });
}
