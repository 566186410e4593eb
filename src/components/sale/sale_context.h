// What the parts of a sale screen share: the session, its services, and whether the open transaction may be touched.
#pragma once

#include "components/sale/sale_hooks.h"
#include "core/controller.h"
#include "core/result.h"
#include "domain/shifts/operation_mode.h"
#include "domain/transactions/transaction_type.h"
#include "services/customers/customer_service.h"

class CartService;
class ItemService;
class OfferService;
class POSSession;
class POSTransactionManager;
class Prompts;
class RightsChecker;
class SalesTransactionViewModel;
struct POSItem;
struct POSProfileData;
struct POSTransaction;

using SalePtr = std::shared_ptr<SalesTransactionViewModel>;

// changed() follows the open transaction, the profile, the selected line and item, and the hooks.
class SaleContext : public Controller
{
    Q_OBJECT

public:
    SaleContext(Controller *parent, std::shared_ptr<POSSession> posSession, TransactionType type,
                RightsChecker &rightsChecker);

    const std::shared_ptr<POSSession> session;
    const TransactionType transactionType;
    RightsChecker &rights;
    const std::shared_ptr<CartService> cartService;
    const std::shared_ptr<ItemService> itemService;
    const std::shared_ptr<OfferService> offerService;
    CustomerService customerService;

    // Up while something runs that must have the sale to itself: loading, storing, submitting, printing, holding,
    // resuming or clearing. Nothing else starts meanwhile.
    Observed<bool> isLocked{this};
    // The sale was read-only when it was held.
    Observed<bool> isHeldReadOnly{this};

    SalePtr sale() const;
    const POSProfileData &profile() const;
    Prompts &prompts() const;
    POSTransactionManager transactionManager() const;

    bool isSales() const { return transactionType == TransactionType::Sales; }
    bool isReturn() const { return transactionType == TransactionType::Returns; }
    bool isQuotation() const { return transactionType == TransactionType::Quotation; }
    // A user without a role counts as one who takes no money, and gets no further than roleError().
    SalesOperationMode operationMode() const { return m_mode.value_or(SalesOperationMode::Sales); }
    ValidationError roleError() const;

    // `source` is whoever emits changed() for the hooks.
    void plugIn(CashierHooks &hooks, const Controller &source);
    void plugIn(QuotationHooks &hooks, const Controller &source);
    // Throws when none are plugged in, which only a screen without cashier mode may leave so.
    CashierHooks &cashierHooks() const;
    CashierFacts cashier() const { return m_cashier ? m_cashier->facts() : CashierFacts(); }
    bool acceptsCustomer(const POSCustomer &customer) const
    {
        return !m_cashier || m_cashier->acceptsCustomer(customer);
    }
    void refreshReadyToPayOrders() const;
    bool isCustomerReadOnly() const;
    bool isHookBusy() const;

    // Neither locked nor busy with the work of a hook.
    bool isIdle() const { return !isClosed() && !isLocked && !isHookBusy(); }
    bool isReadOnly() const;
    // Idle, loaded and not yet stored.
    bool isOpen() const;
    bool isEditable() const { return isOpen() && !isReadOnly(); }

    // The sale, which must have a customer, with its payments and its server id.
    POSTransaction newRecord(const SalesTransactionViewModel &sale) const;

    // Puts an empty transaction in the place of the open one. The database is not touched.
    void startAfresh(std::optional<bool> isOnline = {});

    // An empty message has had its dialog already, and a screen that has closed shows nothing.
    void showFailure(const QString &message) const;

    // These show why they are false.
    bool validateCustomer() const;
    bool onlineOnlyGuard(const QString &message) const;
    bool customerHasEnoughCredit() const;

signals:
    void stockChanged();
    // What the server said, or is about to say, no longer holds: the cart, the customer or the transaction is another.
    void validationVoided();
    // The keyboard belongs to the screen as a whole again.
    void screenFocusRequested();

private:
    Result<SalesOperationMode> m_mode;
    CashierHooks *m_cashier = nullptr;
    QuotationHooks *m_quotation = nullptr;
};
