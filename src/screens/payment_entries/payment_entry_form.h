// What the user fills in for a payment entry: the customer, the money, and the invoices or the deposit that it is for.
#pragma once

#include "components/customers/parties/person_selector.h"
#include "components/forms/amounts/amount_field.h"
#include "components/forms/invoices/invoices_table.h"
#include "components/forms/payments/payment_method_selector.h"
#include "core/result.h"
#include "kit/form/past_date_field.h"
#include "kit/form/required_text_field.h"
#include "kit/form/selector_field.h"
#include "server/listing/listing_messages.h"
#include "server/payment_entries/payment_entry_messages.h"

class POSSession;

// The fields are controllers of their own, reached through constant pointers; the rest is read
// again on `changed`. The form does not submit anything itself. Its owner asks for validate() and
// toRequest(), and locks it from outside.
class PaymentEntryForm : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PersonSelector *customer READ customer CONSTANT)
    Q_PROPERTY(PaymentMethodSelector *methods READ methods CONSTANT)
    Q_PROPERTY(AmountField *amount READ amount CONSTANT)
    Q_PROPERTY(RequiredTextField *referenceNo READ referenceNo CONSTANT)
    Q_PROPERTY(PastDateField *referenceDate READ referenceDate CONSTANT)
    Q_PROPERTY(InvoicesTable *invoices READ invoices CONSTANT)
    Q_PROPERTY(SelectorField *project READ project CONSTANT)
    Q_PROPERTY(SelectorField *costCenter READ costCenter CONSTANT)
    Q_PROPERTY(QString currencyId READ currencyId NOTIFY changed)
    Q_PROPERTY(QString currencyTitle READ currencyTitle NOTIFY changed)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY changed)
    Q_PROPERTY(bool isReceiving READ isReceiving NOTIFY changed)
    Q_PROPERTY(bool needsReference READ needsReference NOTIFY changed)
    Q_PROPERTY(bool isLoadingInvoices READ isLoadingInvoices NOTIFY changed)
    Q_PROPERTY(bool areInvoicesLoaded READ areInvoicesLoaded NOTIFY changed)
    Q_PROPERTY(QString invoicesError READ invoicesError NOTIFY changed)
    Q_PROPERTY(bool canDeposit READ canDeposit NOTIFY changed)
    Q_PROPERTY(bool isDepositMode READ isDepositMode NOTIFY changed)
    Q_PROPERTY(QString allocatedText READ allocatedText NOTIFY changed)
    Q_PROPERTY(QString unallocatedText READ unallocatedText NOTIFY changed)
    Q_PROPERTY(QString surplusText READ surplusText NOTIFY changed)

public:
    PaymentEntryForm(Controller *parent, std::shared_ptr<POSSession> session);

    // Also clears the form. There must be a mode of payment.
    void setMasterData(POSPaymentEntryMasterData masterData, ListingMetadataOut listingMetadata);
    // Goes back to receiving, the first mode of payment, no customer, no amount and the present
    // date. Unlike setReceiving(), it works on a locked form too.
    void clear();
    void setLocked(bool isLocked) { m_isLocked = isLocked; }

    ValidationError validate() const;
    // Of a valid form, and complete but for its shift.
    SubmitPaymentEntryIn toRequest() const;

    PersonSelector *customer() { return &m_customer; }
    PaymentMethodSelector *methods() { return &m_methods; }
    AmountField *amount() { return &m_amount; }
    RequiredTextField *referenceNo() { return &m_referenceNo; }
    PastDateField *referenceDate() { return &m_referenceDate; }
    InvoicesTable *invoices() { return &m_invoices; }
    SelectorField *project() { return &m_project; }
    SelectorField *costCenter() { return &m_costCenter; }
    QString currencyId() const { return m_masterData.currency.id; }
    QString currencyTitle() const { return m_masterData.currency.title; }
    bool isLocked() const { return m_isLocked; }
    bool isReceiving() const { return m_mode == POSPaymentMode::Receive; }
    // Depends on the chosen mode of payment. When true, validate() insists on a reference number,
    // and toRequest() sends it with its date.
    bool needsReference() const { return m_modeOfPayment->needsReference; }
    bool isLoadingInvoices() const { return *m_listingStatus == RequestStatus::Loading; }
    // Also true for a list that came back empty.
    bool areInvoicesLoaded() const { return *m_listingStatus == RequestStatus::Success; }
    QString invoicesError() const { return m_invoicesError; }
    // Only received money can be a deposit. The list must have loaded but may be empty, so a
    // customer who owes nothing can still leave one.
    bool canDeposit() const { return isReceiving() && areInvoicesLoaded(); }
    bool isDepositMode() const { return m_isDepositMode; }
    QString allocatedText() const;
    QString unallocatedText() const;
    // The unallocated amount, but never below 0.
    QString surplusText() const;

    // Fetches the invoices again, since they are listed for one direction.
    Q_INVOKABLE void setReceiving(bool isReceiving);
    // Ignored while the form is locked or canDeposit() is false.
    Q_INVOKABLE void setDepositMode(bool isDepositMode);
    Q_INVOKABLE void untickInvoices();
    // Also serves as a retry after a failed listing; does nothing without a customer.
    Q_INVOKABLE void getUnpaidInvoices();
    Q_INVOKABLE void askForCustomer();

private:
    Task<std::optional<Person>> pickCustomer(QString chosenId) const;
    // The id must be one of the master data's, as the search result is used without a check.
    void selectModeOfPayment(const QString &id);
    // Several may overlap; only the newest may fill the list.
    Task<> listInvoices();
    void dropInvoices();
    void allocate(std::vector<POSUnpaidInvoice> invoices, const QStringList &selectedIds);
    void reallocate();
    void showInvoice(const QString &invoiceId, const QString &pdfUrl);
    double unallocatedAmount() const;

    // Declared first, because the fields below are constructed with its navigator, clock and
    // connectivity.
    std::shared_ptr<POSSession> m_session;
    POSPaymentEntryMasterData m_masterData;
    ListingMetadataOut m_listingMetadata;
    PersonSelector m_customer;
    PaymentMethodSelector m_methods{this};
    AmountField m_amount{this};
    RequiredTextField m_referenceNo{this};
    PastDateField m_referenceDate;
    InvoicesTable m_invoices;
    // Refers into m_invoices, so it must be declared after it.
    InvoiceSelection &m_selection = m_invoices.selection();
    SelectorField m_project;
    SelectorField m_costCenter;
    // Not observed: whoever sets it has to see that `changed` is emitted.
    POSPaymentMode m_mode = POSPaymentMode::Receive;
    Observed<POSModeOfPayment> m_modeOfPayment{this};
    LatestRequest m_listing;
    // Initial without a list, then Loading, and Success or Error once the newest listing has
    // answered.
    Observed<RequestStatus> m_listingStatus{this};
    // Set when a listing fails, and emptied by dropInvoices().
    Observed<QString> m_invoicesError{this};
    // Falls back to false with every dropInvoices(), so it does not carry over to another customer
    // or direction.
    Observed<bool> m_isDepositMode{this};
    // Set by the owner while it is busy or holds a submitted entry.
    Observed<bool> m_isLocked{this};
};
