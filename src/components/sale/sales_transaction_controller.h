// One sale, return or quotation from the first scan to the receipt: the actions of its screen, and the parts that do
// the work.
#pragma once

#include "components/customers/parties/sales_person_selector.h"
#include "components/customers/selection/sale_customer.h"
#include "components/items/list/item_list_controller.h"
#include "components/items/offers/sale_offers_controller.h"
#include "components/sale/checkout/sale_checkout.h"
#include "components/sale/checkout/sale_payments.h"
#include "components/sale/checkout/sale_printing.h"
#include "components/sale/holding/held_transaction_cubit.h"
#include "components/sale/sale_cart.h"
#include "components/sale/sale_details.h"
#include "components/sale/sale_lifecycle.h"
#include "components/sale/sale_rules.h"
#include "components/sale/sale_status.h"
#include "components/sale/validation/sale_validation.h"
#include "components/sale/views/sale_side_panel.h"
#include "services/sync/pos_sync_transaction_controller.h"

// A member of its screen's controller, which calls load() and is left only while `rules.canLeave`. Every action does
// nothing unless its guard in `rules` holds. Closing it leaves the session with an empty transaction.
class SalesTransactionController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(SaleRules *rules READ rules CONSTANT)
    Q_PROPERTY(SaleStatus *status READ status CONSTANT)
    Q_PROPERTY(ItemListController *itemList READ itemList CONSTANT)
    Q_PROPERTY(SaleCart *cart READ cart CONSTANT)
    Q_PROPERTY(SaleOffersController *offers READ offers CONSTANT)
    Q_PROPERTY(SaleCustomer *customer READ customer CONSTANT)
    Q_PROPERTY(SalesPersonSelector *salesPerson READ salesPerson CONSTANT)
    Q_PROPERTY(SaleDetails *details READ details CONSTANT)
    Q_PROPERTY(SalePayments *payments READ payments CONSTANT)
    Q_PROPERTY(HeldTransactionCubit *held READ held CONSTANT)
    Q_PROPERTY(SaleSidePanel *sidePanel READ sidePanel CONSTANT)

public:
    struct Dependencies
    {
        std::shared_ptr<POSSession> session;
        RightsChecker &rights;
        PrinterService &printer;
        ItemListDevices devices;
        // Where the server's documents are put for printing.
        QString temporaryDirectory;
    };

    SalesTransactionController(const Dependencies &dependencies, TransactionType transactionType,
                               QObject *parent = nullptr);

    void load() override;
    void goBack() override;

    SaleRules *rules() { return &m_rules; }
    SaleStatus *status() { return &m_status; }
    ItemListController *itemList() { return &m_itemList; }
    SaleCart *cart() { return &m_cart; }
    SaleOffersController *offers() { return &m_offers; }
    SaleCustomer *customer() { return &m_customer; }
    SalesPersonSelector *salesPerson() { return &m_salesPerson; }
    SaleDetails *details() { return &m_details; }
    SalePayments *payments() { return &m_payments; }
    HeldTransactionCubit *held() { return &m_held; }
    SaleSidePanel *sidePanel() { return &m_sidePanel; }

    // For cashier mode and quotations.
    SaleContext &context() { return m_context; }
    const SalePrinting &printing() const { return m_printing; }
    // Without a question, and also while a hook is busy. False while the sale is locked.
    Task<bool> clearWithoutAsking() { return m_lifecycle.clear({.warnAboutNonEmptyTransaction = false}); }

    Task<bool> addItemToCart(SearchItemResult result);
    Task<> updateCustomer(POSCustomer customer);
    // For a tap on what a missing customer or a read-only cart has disabled.
    Q_INVOKABLE void explainLockedCart();
    Q_INVOKABLE void askForCustomer();
    Q_INVOKABLE void requestDiscount();
    Q_INVOKABLE void convertToLossOfSales();
    // The close button of the offers in the side panel, which then shows the item list.
    Q_INVOKABLE void closeOffersPanel();

    Q_INVOKABLE void validate();
    // Opens the payment panel, or first sends the sale to the cashier where that is the way.
    Q_INVOKABLE void startCheckout();
    // Leaves the payment panel, and the details of a line or an item.
    Q_INVOKABLE void cancelCurrentOperation();
    // Stores, submits and prints the sale, or pays the advance that its order waits for.
    Q_INVOKABLE void createTransaction();
    // Sends the stored sale again.
    Q_INVOKABLE void submitTransaction();
    // Whichever of the last two the payment panel offers.
    void completeCheckout();
    Q_INVOKABLE void printReceipt();
    Q_INVOKABLE void sendToCashier();
    Q_INVOKABLE void submitCreditFacilityOrder();

    Q_INVOKABLE void holdCurrentTransaction();
    // A row of `held.heldTransactions`.
    void resumeHeldTransaction(int row);
    Q_INVOKABLE void clearCurrentTransactionAndReload();
    Q_INVOKABLE void toggleOnlineMode();
    Q_INVOKABLE void reloadMasterData(bool forceFullReload = false);

signals:
    // The keyboard belongs to the screen as a whole again.
    void screenFocusRequested();

private:
    void connectParts();
    void followCart();
    void onTransactionReplaced();
    void cancelCheckout();
    Task<> explainWhyLocked();
    Task<> changeCustomer(POSCustomer customer);
    Task<> showDialog(Task<bool> dialog);
    Task<> pay(Task<> payment);

    SaleContext m_context;
    SaleDetails m_details{this, m_context};
    SaleValidation m_validation{this, m_context, m_details};
    SaleRules m_rules{this, m_context, m_validation};
    POSSyncTransactionController m_sync;
    SaleStatus m_status{this, m_context, m_validation, m_rules, m_sync};
    SalePrinting m_printing;
    SaleCheckout m_checkout{m_context, m_details, m_printing, m_sync};
    SaleLifecycle m_lifecycle{m_context, m_details};
    HeldTransactionCubit m_held{this, m_context, m_details, m_validation, m_lifecycle};
    SalePayments m_payments{this, m_context};
    ItemListController m_itemList;
    SaleCart m_cart;
    SaleOffersController m_offers;
    SaleCustomer m_customer;
    SalesPersonSelector m_salesPerson{this};
    SaleSidePanel m_sidePanel{this, m_context, m_offers};
};
