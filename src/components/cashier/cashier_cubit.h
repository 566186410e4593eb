// Cashier mode, where one user makes out an order and another takes its money: the actions of a sales screen on
// orders, and the parts that do the work.
#pragma once

#include "components/cashier/cashier_state.h"
#include "components/cashier/orders/advance_payment.h"
#include "components/cashier/orders/credit_facility_order.h"
#include "components/cashier/orders/document_loader.h"
#include "components/cashier/orders/order_hand_off.h"
#include "components/cashier/panel/cashier_panel.h"
#include "components/cashier/printing/order_printing.h"
#include "components/cashier/sale_type_selector.h"
#include "components/orders/cashier_lists.h"

// A member of the screen's controller, after the sale that it plugs itself into. Sending, submitting and paying an
// advance are reached through that sale, which holds their guards.
class CashierCubit : public Controller, public CashierActions, private CashierHooks
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(CashierLists *lists READ lists CONSTANT)
    Q_PROPERTY(CashierPanel *panel READ panel CONSTANT)
    Q_PROPERTY(SaleTypeSelector *saleType READ saleType CONSTANT)
    Q_PROPERTY(bool isLoadingDocument READ isLoadingDocument NOTIFY changed)
    Q_PROPERTY(bool isSending READ isSending NOTIFY changed)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY changed)
    Q_PROPERTY(bool canPreviewPickSlip READ canPreviewPickSlip NOTIFY changed)
    Q_PROPERTY(QString appliedOffersText READ appliedOffersText NOTIFY changed)

public:
    CashierCubit(Controller *parent, SalesTransactionController &sale);

    CashierLists *lists() { return &m_lists; }
    CashierPanel *panel() { return &m_panel; }
    SaleTypeSelector *saleType() { return &m_saleType; }

    bool isLoadingDocument() const { return m_state.isLoadingDocument; }
    bool isSending() const { return m_state.isSending; }
    bool isSubmitting() const { return m_state.isSubmitting; }
    bool canPreviewPickSlip() const;
    // Of the loaded order.
    QString appliedOffersText() const;

    // These do nothing unless the sale's `canLoadDocument` holds.
    Q_INVOKABLE void showApprovals();
    Q_INVOKABLE void showPrepayments();
    void loadOrder(const QString &orderId, LoadOrderOptions options) override;
    void stopOrder(const QString &orderId) override;
    void loadApprovedInvoice(const QString &invoiceId) override;
    void completeReturn(const InvoiceOut &invoice) override;

    // The portrait screen's preview is for choosing locations only.
    Q_INVOKABLE void previewPickSlip(bool canPrint);
    // The full list, of which the portrait layout shows the beginning.
    Q_INVOKABLE void showAllOrders();

private:
    CashierFacts facts() const override { return m_state.facts(); }
    bool acceptsCustomer(const POSCustomer &customer) override { return m_saleType.acceptsCustomer(customer); }
    Task<> sendToCashier() override { return m_handOff.sendToCashier(); }
    Task<> submitCreditFacilityOrder() override { return m_creditFacility.submit(); }
    Task<> payPrepaymentOrder() override { return m_advance.payPrepaymentOrder(); }
    void refreshReadyToPayOrders() override;

    bool canLoadDocument() const;
    void reset();
    Task<> confirmAndStop(QString orderId);
    Task<> openReturn(InvoiceOut invoice);

    SalesTransactionController &m_sale;
    SaleContext &m_context;
    CashierState m_state{this};
    SaleTypeSelector m_saleType{this, m_context, m_state};
    CashierLists m_lists;
    CashierPanel m_panel{this, m_sale, m_lists};
    DocumentLoader m_loader{m_sale, m_state};
    OrderPrinting m_printing;
    OrderHandOff m_handOff;
    AdvancePayment m_advance{m_context, m_state};
    CreditFacilityOrder m_creditFacility{m_context, m_state, m_printing};
};
