// What cashier mode knows of the open sale: its type, the server's document that it came from, and the work under way.
#pragma once

#include "components/sale/sale_hooks.h"
#include "core/controller.h"
#include "domain/transactions/prepayment.h"

// An order without its lines and its customer, which are the sale's.
struct LoadedOrder
{
    QString id;
    std::optional<PrepaymentRequest> prepaymentRequest;
    bool isCreditFacility = false;
    bool isFromApproval = false;
    bool isReadOnly = false;
    int appliedOffersCount = 0;

    bool hasStatus(PrepaymentStatus status) const;
    SalesTransactionType saleType() const;
    bool canValidate() const;
};

class CashierState : public Controller
{
    Q_OBJECT

public:
    using Controller::Controller;

    Observed<std::optional<SalesTransactionType>> selectedTransactionType{this};
    Observed<std::optional<LoadedOrder>> orderDetails{this};
    Observed<bool> hasApprovedInvoice{this};

    // Each is up from the press to the end of its last dialog, also while the sale is being cleared.
    Observed<bool> isLoadingDocument{this};
    Observed<bool> isSending{this};
    Observed<bool> isPaying{this};
    Observed<bool> isSubmitting{this};
    Observed<bool> isStopping{this};
    Observed<bool> isPrinting{this};

    CashierFacts facts() const;
};
