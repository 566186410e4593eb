// The routes of each feature.
#pragma once

#include "app/route_table.h"

// Each of these stores lambdas that hold the composition by reference, so it must outlive the
// table. A route added twice keeps the later recipe, because RouteTable::add assigns into its map.
void addAccountRoutes(RouteTable &routes, Composition &app);
void addDiagnosticsRoutes(RouteTable &routes, Composition &app);
void addDocumentRoutes(RouteTable &routes, Composition &app);
void addHomeRoutes(RouteTable &routes, Composition &app);
void addPaymentEntryRoutes(RouteTable &routes, Composition &app);
void addMaterialRequestRoutes(RouteTable &routes, Composition &app);
void addShiftRoutes(RouteTable &routes, Composition &app);
void addListingRoutes(RouteTable &routes, Composition &app);
void addQuotationRoutes(RouteTable &routes, Composition &app);
void addReturnRoutes(RouteTable &routes, Composition &app);
void addSalesRoutes(RouteTable &routes, Composition &app);
void addSignInRoutes(RouteTable &routes, Composition &app);
