// What the parts of the return screen share: the invoice, the return that is being made of it, and the session.
#pragma once

#include "domain/shifts/operation_mode.h"
#include "domain/transactions/return_invoice.h"
#include "services/sale/sales_transaction_view_model.h"

class POSSession;
class Prompts;

// changed() follows every change of the return.
class ReturnContext : public Controller
{
    Q_OBJECT

public:
    ReturnContext(Controller *parent, std::shared_ptr<POSSession> posSession, bool openedValidated);

    const std::shared_ptr<POSSession> session;
    // Not the session's current one: the cashier's sale may lie open beneath this screen.
    const std::shared_ptr<SalesTransactionViewModel> transaction;
    // The invoice is itself a return, which was validated before and is only to be completed.
    const bool isOpenedValidated;
    const Result<SalesOperationMode> operationMode;

    // As it was loaded. Its lines are the most that may be returned.
    ReturnInvoice invoice;
    Observed<std::optional<double>> refundLimit{this};

    const POSProfileData &profile() const { return transaction->profileData(); }
    POSCart &cart() const { return transaction->cart; }
    Prompts &prompts() const;

    // Loaded, not stored, and not on its way there.
    bool isOpen() const;
    bool canEnterAmount() const;
    // The line of the invoice that this one gives back, or null.
    const CartLine *soldLineOf(const CartLine &line) const;

    // Nothing for an empty message, which a dialog has already explained, or once the screen is closed.
    void showError(const QString &message) const;
};
