/*
 * Binds the inward and outward lists and the new request form to their routes. All three are
 * pushed with a POS session, which contextOf joins with the devices, printer and rights of the
 * composition.
 */
#include "app/composition.h"
#include "app/routes/feature_routes.h"
#include "screens/material_requests/list/get_material_requests_cubit.h"
#include "screens/material_requests/new_request/create_new_item_request_cubit.h"

void addMaterialRequestRoutes(RouteTable &routes, Composition &app)
{
    using Session = std::shared_ptr<POSSession>;
    // The stored lambdas copy this helper, as it ends with the function. The copy still refers to
    // the composition.
    const auto contextOf = [&app](const Session &session) {
        return MaterialRequestContext{.session = session,
                                      .rights = app.rights,
                                      .devices = {app.platform.scanner, app.platform.vibration, app.platform.clipboard},
                                      .printer = app.printer,
                                      .temporaryDirectory = app.platform.directories.temporary};
    };
    // Both lists share a screen and a cubit class. The type, copied into the stored lambda, is
    // what tells them apart.
    const auto addList = [&](const QString &route, MaterialRequestType type) {
        routes.add<Session>(route, [contextOf, type](const Session &session) {
            return View{"MaterialRequestScreen", makeController<GetMaterialRequestsCubit>(contextOf(session), type)};
        });
    };
    addList(Routes::inwardMaterialRequests, MaterialRequestType::Inward);
    addList(Routes::outwardMaterialRequests, MaterialRequestType::Outward);
    routes.add<Session>(Routes::newMaterialRequest, [contextOf](const Session &session) {
        return View{"CreateNewItemRequestScreen", makeController<CreateNewItemRequestCubit>(contextOf(session))};
    });
}
