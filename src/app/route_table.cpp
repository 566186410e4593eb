/*
 * Maps route names to functions that build their views. The constructor fills the table, with each
 * feature adding its own routes, and viewOf() looks one up and calls it with the caller's
 * arguments.
 */
#include "app/route_table.h"

#include "app/routes/feature_routes.h"

RouteTable::RouteTable(Composition &app)
{
    add(Routes::root, [] { return View{"LaunchScreen", makeController<Controller>()}; });
    add(Routes::underConstruction, [] { return View{"UnderConstructionScreen", makeController<Controller>()}; });
    addAccountRoutes(*this, app);
    addDiagnosticsRoutes(*this, app);
    addDocumentRoutes(*this, app);
    addHomeRoutes(*this, app);
    addPaymentEntryRoutes(*this, app);
    addMaterialRequestRoutes(*this, app);
    addShiftRoutes(*this, app);
    addListingRoutes(*this, app);
    addQuotationRoutes(*this, app);
    addReturnRoutes(*this, app);
    addSalesRoutes(*this, app);
    addSignInRoutes(*this, app);
}

void RouteTable::add(const QString &route, std::function<View()> make)
{
    // Wraps a maker that needs no arguments to fit the table; a route added twice keeps the later
    // one.
    m_routes[route] = [make = std::move(make)](const std::any &) { return make(); };
}

View RouteTable::viewOf(const QString &route, const std::any &arguments) const
{
    // An unknown route shows the under-construction screen, which must therefore stay registered,
    // or at() fails.
    return m_routes.at(m_routes.contains(route) ? route : Routes::underConstruction)(arguments);
}
