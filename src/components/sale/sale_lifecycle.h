// The beginnings and the ends of a sale: loading the profile, clearing, and reloading the master data.
#pragma once

#include "components/sale/sale_context.h"

class SaleDetails;

struct ClearOptions
{
    bool clearHeld = false;
    // The mode of the next transaction, when it is to be another.
    std::optional<bool> isOnline;
    // Asks first when a sale that was not printed would be lost.
    bool warnAboutNonEmptyTransaction = true;
};

class SaleLifecycle
{
public:
    SaleLifecycle(SaleContext &context, SaleDetails &details) : m_context(context), m_details(details) {}

    Task<> load();
    // False, and no change, when the user declines or the sale is locked.
    Task<bool> clear(ClearOptions options);
    // The same for an operation that holds the lock.
    Task<bool> clearLocked(ClearOptions options);
    Task<> toggleOnlineMode();
    Task<> reloadMasterData(bool forceFullReload);

private:
    Task<bool> confirmClear(ClearOptions options) const;
    Task<bool> confirmClearingHeld() const;
    Task<ValidationError> readMasterData();
    void enterProfile(const ValidationError &error);

    SaleContext &m_context;
    SaleDetails &m_details;
};
