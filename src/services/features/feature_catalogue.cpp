/*
 * Builds the full list of modules and features in code, then strikes out the features that the
 * user does not hold. The list is made anew on each call, so callers own what they get and changed
 * rights show at the next call. getModule() picks from the same filtered list.
 */
#include "services/features/feature_catalogue.h"

#include "core/routes.h"
#include "services/user/user_session_data.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::vector<ModuleDescription> wholeCatalogue()
{
    // Entries without field names are filled by position: id, title, icon, route. All four are
    // strings, so reordering the struct's fields would still compile and mix them up. needsShift
    // then keeps its default of true; the customer statement sets it to false and so opens without
    // a shift.
    return {
        {ModuleIds::pos,
         "kivo_pos",
         "kivo_pos_module_icon",
         Routes::pos,
         {
             {AppFeatures::sales, "sales", "create_pos_transaction", Routes::sales},
             {AppFeatures::returnInvoice, "search_invoices", "return_invoice_feature_icon", Routes::invoiceSearch},
             {AppFeatures::returns, "return_item", "return_item_feature_icon", Routes::returns},
             {AppFeatures::paymentEntry, "payment_entry", "payment_entry_feature_icon", Routes::paymentEntry},
         }},
        {ModuleIds::accounting,
         "kivo_accounting",
         "kivo-accounting-small",
         {},
         {
             {.id = AppFeatures::customerStatement,
              .title = "customer_statement_of_accounts",
              .icon = "ticket_icon_small",
              .route = Routes::customerStatement,
              .needsShift = false},
         }},
        {ModuleIds::materialRequests,
         "kivo_material_requests",
         "kivo-accounting-small",
         Routes::materialRequest,
         {
             {AppFeatures::inwardMaterialRequests, "item_request_inward", "inward", Routes::inwardMaterialRequests},
             {AppFeatures::outwardMaterialRequests, "item_request_outward", "outward", Routes::outwardMaterialRequests},
             {AppFeatures::createMaterialRequests, "create_new_material_in_request", "stocktaking_create_icon",
              Routes::newMaterialRequest},
         }},
        {ModuleIds::quotation,
         "kivo_quotation",
         "kivo_reports_module_icon",
         Routes::quotation,
         {
             {AppFeatures::quotation, "create_quotation", "kivo_reports_module_icon", Routes::newQuotation},
         }},
    };
}

} // namespace

std::vector<ModuleDescription> getModules(const UserSessionData &user)
{
    auto modules = wholeCatalogue();
    // Only features are removed. A user who holds nothing but payment entry still gets four
    // modules, one with a single feature and three with none.
    for (ModuleDescription &module : modules)
        std::erase_if(module.features, [&](const FeatureDescription &feature) { return !user.hasFeature(feature.id); });
    return modules;
}

ModuleDescription getModule(const UserSessionData &user, const QString &id)
{
    const auto modules = getModules(user);
    const auto found = std::ranges::find(modules, id, &ModuleDescription::id);
    // A missing right cannot cause the throw below, since modules stay in the list even when
    // emptied.
    if (found == modules.end())
        throw std::out_of_range("No module " + id.toStdString());
    return *found;
}
