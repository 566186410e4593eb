// A sale with cashier mode plugged in, without a window.
#pragma once

#include "components/cashier/cashier_cubit.h"
#include "components/cashier/printing/printing_options_controller.h"
#include "kit/prompts/prompt_dialogs.h"
#include "services/sale/pos_transaction_manager.h"
#include "support/sale/test_sale.h"

namespace sample = sandbox::sample;

// For 'CUST-00005', and waiting for its advance.
inline constexpr char prepaymentOrder[] = "SO-00002";
inline constexpr char prepaidOrder[] = "SO-00003";

struct CashierTest : SaleTest
{
    explicit CashierTest(const char *profile) : SaleTest({.profile = profile})
    {
        // The cubit is attached before load(), so the screen loads with cashier mode already in
        // place.
        screen = makeController<SalesTransactionController>(saleDependencies(), TransactionType::Sales);
        cashier = new CashierCubit(screen.get(), *screen);
        screen->load();
        settle();
    }

    // Passing {} drops the read-only default here and leaves the options' own defaults.
    void loadOrder(const QString &id, LoadOrderOptions options = {.readOnly = true})
    {
        cashier->loadOrder(id, options);
        settle();
    }

    // Choosing the type that is already set clears it again, so the same call twice does not leave
    // it set.
    void chooseType(SalesTransactionType type) { cashier->saleType()->updateTransactionType(type); }

    template <typename Dialog>
    std::shared_ptr<Dialog> awaitDialog()
    {
        waitUntil([this] { return navigator.top<Dialog>() != nullptr; },
                  "a dialog, but got " + prompts.errors.join('|'));
        return navigator.top<Dialog>();
    }

    // Does not settle, so a caller settles before it checks what the answer led to.
    // answerPrinting() settles itself.
    void answer(bool isOk) { awaitDialog<ConfirmationController>()->answerWith(isOk); }

    void answerPrinting(bool prints)
    {
        const auto dialog = awaitDialog<PrintingOptionsController>();
        prints ? dialog->printOrder() : dialog->goBack();
        settle();
    }

    CashierFacts facts() const { return screen->context().cashier(); }
    // Read from the shift's records, not from the screen. The shift starts with 500, so a cash
    // advance of 40 reads 540.
    double cashInShift() const { return resultOf(POSTransactionManager(session).getCurrentTotalCashAmountInShift()); }
    std::size_t countOf(const QString &operation) const { return server.requests(operation).size(); }

    // The screen's.
    CashierCubit *cashier;
};
