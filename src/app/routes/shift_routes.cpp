/*
 * Binds opening a shift, closing it and loading the master data to their routes. Each recipe asks
 * for the POS manager when its route is pushed, so a manager replaced between two pushes is picked
 * up.
 */
#include "app/composition.h"
#include "app/routes/feature_routes.h"
#include "screens/shifts/master_data_controller.h"
#include "screens/shifts/pos_close_shift_controller.h"
#include "screens/shifts/pos_open_shift_controller.h"

void addShiftRoutes(RouteTable &routes, Composition &app)
{
    routes.add(Routes::openShift, [&app] {
        return View{"POSOpenShiftScreen", makeController<POSOpenShiftController>(app.pos.manager(), app.printer)};
    });
    routes.add(Routes::closeShift, [&app] {
        return View{"POSCloseShiftScreen",
                    makeController<POSCloseShiftController>(app.pos.manager(), app.printer, app.platform.clipboard,
                                                            app.platform.directories.temporary)};
    });
    routes.add<MasterDataArguments>(Routes::masterData, [&app](const MasterDataArguments &arguments) {
        // Fetched once, so that the client, the cache's database and the device id come from the
        // same manager. It is dereferenced at once and must exist before this route is pushed, as
        // must the user, whose credentials the file client takes.
        const auto manager = app.pos.manager();
        const MasterDataLoader::Dependencies dependencies{
            .api = app.api,
            .posClient = manager->client(),
            .fileClient = StreamFileClient(app.calls, app.user()->credentials()),
            .cacheClient = POSCacheClient(manager->dbController()),
            .deviceId = manager->deviceId(),
            .temporaryDirectory = app.platform.directories.temporary,
        };
        return View{"MasterDataScreen",
                    makeController<MasterDataController>(dependencies, arguments, app.platform.keepAwake)};
    });
}
