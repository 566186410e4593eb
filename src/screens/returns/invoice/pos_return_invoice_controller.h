// The return of one posted invoice, from loading it to the printed receipt.
#pragma once

#include "components/orders/cards/document_summary.h"
#include "components/orders/return_invoice_arguments.h"
#include "components/sale/checkout/sale_printing.h"
#include "screens/returns/invoice/return_cart.h"
#include "screens/returns/invoice/return_checkout.h"
#include "screens/returns/invoice/return_context.h"
#include "screens/returns/invoice/return_reason.h"
#include "screens/returns/invoice/return_refund.h"
#include "screens/returns/invoice/return_validation.h"

// Accepted when it is left after the server has booked the return.
class POSReturnInvoiceController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ReturnCart *cart READ cart CONSTANT)
    Q_PROPERTY(ReturnReason *reason READ reason CONSTANT)
    Q_PROPERTY(ReturnRefund *refund READ refund CONSTANT)
    Q_PROPERTY(DocumentSummary invoice READ invoice NOTIFY changed)
    Q_PROPERTY(QString customerName READ customerName NOTIFY changed)
    Q_PROPERTY(QString salesPerson READ salesPerson NOTIFY changed)
    Q_PROPERTY(Stage stage READ stage NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isValidating READ isValidating NOTIFY changed)
    Q_PROPERTY(bool isPickSlipLoading READ isPickSlipLoading NOTIFY changed)
    Q_PROPERTY(bool canEnterAmount READ canEnterAmount CONSTANT)
    Q_PROPERTY(bool canValidate READ canValidate NOTIFY changed)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY changed)
    Q_PROPERTY(int printCount READ printCount NOTIFY changed)
    Q_PROPERTY(QString printLabel READ printLabel NOTIFY changed)

public:
    enum class Stage { Loading, Loaded, Created, Submitted };
    Q_ENUM(Stage)

    struct Dependencies
    {
        RightsChecker &rights;
        PrinterService &printer;
        Clipboard &clipboard;
        // Where the server's documents are put for printing.
        QString temporaryDirectory;
    };

    POSReturnInvoiceController(const ReturnInvoiceArguments &arguments, const Dependencies &dependencies);

    void load() override { reload(); }
    // Not while the return is stored or submitted: the screen beneath may clean up the drafts. A return whose
    // submission has failed is given up.
    void goBack() override;

    ReturnCart *cart() { return &m_cart; }
    ReturnReason *reason() { return &m_reason; }
    ReturnRefund *refund() { return &m_refund; }
    DocumentSummary invoice() const { return summaryOfInvoice(m_row); }
    QString customerName() const { return m_context.invoice.customer.title; }
    QString salesPerson() const;

    Stage stage() const;
    QString errorText() const;
    bool isLoaded() const { return m_context.transaction->isLoaded(); }
    bool isOpen() const { return m_context.isOpen(); }
    // Loading, storing, submitting or printing.
    bool isLoading() const { return m_context.transaction->isLoading; }
    bool isValidating() const { return m_validation.isValidating(); }
    bool isPickSlipLoading() const { return m_isPickSlipLoading; }
    bool canEnterAmount() const { return m_context.canEnterAmount(); }
    bool canValidate() const;
    bool canCreate() const { return isOpen() && m_validation.isValidated(); }
    int printCount() const;
    QString printLabel() const;

    // Restores the invoice's own lines, which then have to be validated. Not once the return is stored.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void validate();
    Q_INVOKABLE void createTransaction();
    Q_INVOKABLE void submitTransaction();
    Q_INVOKABLE void printReceipt();
    Q_INVOKABLE void previewPickSlip();
    Q_INVOKABLE void viewInvoice();
    Q_INVOKABLE void printInvoice();

private:
    using Step = Task<> (POSReturnInvoiceController::*)();

    Task<> whileLocked(Step step);
    Task<> initialize();
    void show(ReturnInvoice invoice);
    Task<> create();
    Task<> submit();
    Task<> print();
    Task<> printPickSlip();

    InvoiceOut m_row;
    ReturnContext m_context;
    ReturnCart m_cart;
    ReturnReason m_reason{this, m_context};
    ReturnRefund m_refund{this, m_context};
    ReturnValidation m_validation{this, m_context, m_reason};
    ReturnCheckout m_checkout;
    SalePrinting m_printing;
    Observed<bool> m_isPickSlipLoading{this};
};
