/*
 * Derives what a user may do in a sale from the profile's separation flag and the user's roles.
 */
#include "domain/shifts/operation_mode.h"

#include "core/localizations.h"
#include "domain/shifts/shift_models.h"

Result<SalesOperationMode> getOperationMode(const POSProfile &profile)
{
    // Checked first, so the roles do not matter on such a profile.
    if (!profile.separateCashierFromSalesUser)
        return SalesOperationMode::SimplePOS;
    if (profile.user.cashier)
        return profile.user.sales ? SalesOperationMode::CashierAndSales : SalesOperationMode::Cashier;
    if (profile.user.sales)
        return SalesOperationMode::Sales;
    return std::unexpected(valueOf("invalid_operation_mode"));
}
