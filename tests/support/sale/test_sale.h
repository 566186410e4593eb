// The sale controller without a window, on a test till with the real rights and the real printer service.
#pragma once

#include "components/sale/sales_transaction_controller.h"
#include "core/localizations.h"
#include "sandbox/sample/pharmacy.h"
#include "support/printing/test_printer.h"
#include "support/session/test_rights.h"

inline constexpr char draftInvoiceOperation[] = "create_update_validate_draft_invoice";

// Every step but openSale() and the reading ones is a press of the cashier's, and waits for what it starts.
struct SaleTest : SessionTest
{
    explicit SaleTest(const TillOptions &options = {}) : SessionTest(options) {}
    ~SaleTest() override;

    // Closes the screen that is open, and loads another.
    void openSale(TransactionType type = TransactionType::Sales);
    SalesTransactionController::Dependencies saleDependencies();

    void add(const QString &itemCode, int times = 1);
    void choose(const QString &customerId);
    void switchMode();
    void validate();
    // Validates when it has to, and opens the payment panel.
    void checkOut();
    void pay(const QString &methodId, const QString &amount);
    void create();

    SaleRules &rules() const { return *screen->rules(); }
    SaleStatus &status() const { return *screen->status(); }
    // Each record as "draft", "failed draft", "held", "queued" or "synced".
    QStringList records();
    // The requests that asked the server to book the sale.
    std::vector<Json> submissions() const;
    QStringList takeErrors() { return std::exchange(prompts.errors, {}); }

    TestRights rights{*this};
    TestPrinter printer{machine};
    std::shared_ptr<SalesTransactionController> screen;
};
