/*
 * Binds the new quotation screen to its route, with the same sale dependencies as the sales
 * screens plus the file dialogs.
 */
#include "app/composition.h"
#include "app/routes/feature_routes.h"
#include "app/routes/sales_routes.h"
#include "screens/quotations/quotation_cubit.h"

void addQuotationRoutes(RouteTable &routes, Composition &app)
{
    routes.add<std::shared_ptr<POSSession>>(Routes::newQuotation, [&app](const std::shared_ptr<POSSession> &session) {
        return View{"QuotationScreen",
                    makeController<QuotationCubit>(saleDependencies(app, session), app.platform.fileDialogs)};
    });
}
