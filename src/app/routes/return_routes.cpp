#include "app/composition.h"
#include "app/routes/feature_routes.h"
#include "screens/returns/search/pos_invoice_list_controller.h"

void addReturnRoutes(RouteTable &routes, Composition &app)
{
    routes.add<std::shared_ptr<POSSession>>(Routes::invoiceSearch, [&app](const std::shared_ptr<POSSession> &session) {
        return View{"POSInvoiceListScreen", makeController<POSInvoiceListController>(session, app.features)};
    });
}
