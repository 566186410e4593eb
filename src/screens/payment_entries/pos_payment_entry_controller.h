// The payment-entry screen: loads its form, has the server book the entry, records it for the shift and prints it.
#pragma once

#include "screens/payment_entries/payment_entry_form.h"

class PrinterService;

// The form object lives as long as the controller, and the flags around it say what the screen may
// do with it. A load, a submission and a print each have their own flag, and a kept receipt marks
// the entry as submitted.
class POSPaymentEntryController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PaymentEntryForm *form READ form CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool hasForm READ hasForm NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY changed)
    Q_PROPERTY(bool isSubmitted READ isSubmitted NOTIFY changed)
    Q_PROPERTY(bool isPrinting READ isPrinting NOTIFY changed)
    Q_PROPERTY(int printCount READ printCount NOTIFY changed)
    Q_PROPERTY(bool canStartNew READ canStartNew NOTIFY changed)

public:
    // Shows the POS drawer over the screen, with or without its entries for the database and for closing the shift.
    using ShowDrawer = std::function<void(Controller &screen, bool hasTools)>;

    POSPaymentEntryController(std::shared_ptr<POSSession> session, PrinterService &printer, QString temporaryDirectory,
                              ShowDrawer showDrawer);

    PaymentEntryForm *form() { return &m_form; }
    bool isLoading() const { return m_isLoading; }
    // The form object is there from the start, so this flag, not the pointer from form(), tells
    // whether there is a form to show.
    bool hasForm() const { return m_hasForm; }
    // Why there is no form.
    QString errorMessage() const { return m_errorMessage; }
    // The busy flags are not asked here: what counts is a form whose invoices are loaded and which
    // is not locked.
    bool canSubmit() const { return m_hasForm && m_form.areInvoicesLoaded() && !m_form.isLocked(); }
    bool isSubmitting() const { return m_isSubmitting; }
    // There is no separate flag to keep in step: setting or dropping the receipt is what changes
    // this.
    bool isSubmitted() const { return m_receipt->has_value(); }
    bool isPrinting() const { return m_isPrinting; }
    int printCount() const { return m_printCount; }
    // A submitted entry does not stand in the way of a new one, but a load, submission or print
    // under way does.
    bool canStartNew() const { return m_hasForm && !isBusy(); }

    void load() override { getMasterData(); }
    void goBack() override;

    // Starts the form afresh when it succeeds.
    Q_INVOKABLE void getMasterData();
    Q_INVOKABLE void submitPaymentEntry();
    Q_INVOKABLE void printReceipt();
    Q_INVOKABLE void clearSelections();
    Q_INVOKABLE void openDrawer(bool hasTools);
    Q_INVOKABLE void closeShift();

private:
    bool isBusy() const { return m_isLoading || m_isSubmitting || m_isPrinting; }
    Task<> loadForm();
    void forgetReceipt();
    Task<> submit(SubmitPaymentEntryIn entry);
    Task<ValidationError> record(SubmitPaymentEntryIn entry);
    // Takes its receipt by value, so the task does not depend on m_receipt still holding it.
    Task<> print(POSPaymentEntryReceipt receipt);
    Task<Result<bool>> printDocument(QUrl url, QString fileName);

    std::shared_ptr<POSSession> m_session;
    // Held by reference, so the printer service must outlive this controller.
    PrinterService &m_printer;
    QString m_temporaryDirectory;
    ShowDrawer m_showDrawer;
    PaymentEntryForm m_form;
    Observed<bool> m_isLoading{this};
    Observed<bool> m_hasForm{this};
    Observed<QString> m_errorMessage{this};
    Observed<bool> m_isSubmitting{this};
    Observed<std::optional<POSPaymentEntryReceipt>> m_receipt{this};
    Observed<bool> m_isPrinting{this};
    Observed<int> m_printCount{this};
};
