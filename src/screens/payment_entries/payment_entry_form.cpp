/*
 * Holds what is entered for a payment and keeps the invoice allocation in step with it. Choosing a
 * customer or changing direction fetches the unpaid invoices, while editing the amount or the
 * ticks spreads the amount again over the list at hand. Both ways end in allocate(), which shows
 * the result and announces it. dropInvoices() is the shared reset for a new listing, a cleared
 * customer and a cleared form. setMasterData() must come before use, and validate() before
 * toRequest().
 */
#include "screens/payment_entries/payment_entry_form.h"

#include "components/customers/parties/listed_person.h"
#include "core/lists.h"
#include "core/localizations.h"
#include "core/money.h"
#include "core/routes.h"
#include "screens/payment_entries/allocation.h"
#include "screens/payment_entries/unpaid_invoices.h"
#include "services/session/pos_session.h"

namespace {

std::optional<QString> selectedIdOf(const SelectorField &field)
{
    return field.selected() ? std::optional(field.selected()->id) : std::nullopt;
}

} // namespace

PaymentEntryForm::PaymentEntryForm(Controller *parent, std::shared_ptr<POSSession> session)
    : Controller(parent),
      m_session(std::move(session)),
      m_customer(this, m_session->navigator(), m_session->connectivity(),
                 std::bind_front(&PaymentEntryForm::pickCustomer, this)),
      m_referenceDate(m_session->navigator(), m_session->clock(), this),
      m_invoices(m_session->navigator(), this),
      m_project(m_session->navigator(), this, {.emptyText = valueOf("no_projects_found")}),
      m_costCenter(m_session->navigator(), this, {.emptyText = valueOf("no_cost_center_found")})
{
    connect(&m_customer, &PersonSelector::chosen, this, &PaymentEntryForm::getUnpaidInvoices);
    connect(&m_customer, &PersonSelector::cleared, this, &PaymentEntryForm::dropInvoices);
    // The lock is tested here and not in selectModeOfPayment(), because clear() needs that method
    // whatever the lock.
    connect(&m_methods, &PaymentMethodSelector::selected, this, [this](const QString &id) {
        if (!m_isLocked)
            selectModeOfPayment(id);
    });
    connect(&m_amount, &AmountField::edited, this, &PaymentEntryForm::reallocate);
    connect(&m_selection, &InvoiceSelection::edited, this, &PaymentEntryForm::reallocate);
    connect(&m_selection, &InvoiceSelection::pdfRequested, this, &PaymentEntryForm::showInvoice);
}

void PaymentEntryForm::setMasterData(POSPaymentEntryMasterData masterData, ListingMetadataOut listingMetadata)
{
    m_masterData = std::move(masterData);
    m_listingMetadata = std::move(listingMetadata);
    m_project.setItems(m_masterData.projects);
    m_costCenter.setItems(m_masterData.costCenters);
    clear();
}

void PaymentEntryForm::clear()
{
    m_customer.setPerson(std::nullopt);
    m_mode = POSPaymentMode::Receive;
    selectModeOfPayment(m_masterData.modesOfPayment.front().id);
    m_amount.clear();
    m_referenceNo.setText({});
    m_referenceDate.setValue(m_session->clock().now().toLocalTime());
    // Also emits `changed`, which the plain field m_mode does not do when it is set above.
    dropInvoices();
}

ValidationError PaymentEntryForm::validate() const
{
    if (m_amount.value() <= 0)
        return valueOf("short_paid_amount");
    if (needsReference() && m_referenceNo.value().isEmpty())
        return valueOf("reference_no_is_required");
    // A deposit settles no invoices, so the checks below do not apply to it.
    if (m_isDepositMode)
        return std::nullopt;
    if (m_selection.invoices().empty())
        return valueOf("no_unpaid_invoices");
    if (m_selection.selectedIds().isEmpty())
        return valueOf("invoices_allocation_is_required");
    return std::nullopt;
}

// Without a customer, value() would throw. validate() covers this indirectly: invoices and deposit
// mode both come from a listing, which needs a customer, and clearing the customer drops them. A
// deposit passes no ids to allocationsToSend() and so sends no invoices, even if some are still
// ticked. Where no reference is needed, its number goes out empty and its date is the present
// time.
SubmitPaymentEntryIn PaymentEntryForm::toRequest() const
{
    return {.posProfile = m_session->sessionProfileId(),
            .modeOfPayment = m_modeOfPayment->id,
            .customer = m_customer.person().value().id,
            .mode = m_mode,
            .totalAmount = m_amount.value(),
            .referenceNumber = needsReference() ? m_referenceNo.value() : QString(),
            .referenceDate = needsReference() ? m_referenceDate.value() : m_session->clock().now().toLocalTime(),
            .project = m_isDepositMode ? selectedIdOf(m_project) : QString(),
            .costCenter = m_isDepositMode ? selectedIdOf(m_costCenter) : QString(),
            .salesInvoices =
                allocationsToSend(m_selection.invoices(), m_isDepositMode ? QStringList() : m_selection.selectedIds())};
}

QString PaymentEntryForm::allocatedText() const
{
    return asFixed(totalAllocatedAmount(m_selection.invoices()));
}

QString PaymentEntryForm::unallocatedText() const
{
    return asFixed(unallocatedAmount());
}

QString PaymentEntryForm::surplusText() const
{
    return asFixed(std::max(unallocatedAmount(), 0.0));
}

void PaymentEntryForm::setReceiving(bool isReceiving)
{
    // Setting the same direction again would fetch the list anew and lose the ticks.
    if (m_isLocked || isReceiving == this->isReceiving())
        return;
    m_mode = isReceiving ? POSPaymentMode::Receive : POSPaymentMode::Pay;
    // m_mode does not announce itself, and without a customer the next call does nothing that
    // would.
    emit changed();
    getUnpaidInvoices();
}

void PaymentEntryForm::setDepositMode(bool isDepositMode)
{
    if (!m_isLocked && canDeposit())
        m_isDepositMode = isDepositMode;
}

void PaymentEntryForm::untickInvoices()
{
    if (!m_isLocked)
        m_selection.selectOnly({});
}

void PaymentEntryForm::getUnpaidInvoices()
{
    if (!m_isLocked && m_customer.hasPerson())
        start(listInvoices());
}

void PaymentEntryForm::askForCustomer()
{
    m_session->prompts().showToast(valueOf("select_customer_first"));
}

Task<std::optional<Person>> PaymentEntryForm::pickCustomer(QString chosenId) const
{
    return pickListedPerson(
        m_session->navigator(),
        {m_session->calls(), m_session->user()->credentials(), m_session->api(), m_session->clock()},
        m_session->sessionProfileId(), std::move(chosenId));
}

void PaymentEntryForm::selectModeOfPayment(const QString &id)
{
    const auto &modes = m_masterData.modesOfPayment;
    m_modeOfPayment = *std::ranges::find(modes, id, &POSModeOfPayment::id);
    const auto tileOf = [](const POSModeOfPayment &mode) {
        return POSPaymentMethod{.id = mode.id, .title = mode.title};
    };
    m_methods.show(mapL(modes, tileOf), id);
}

Task<> PaymentEntryForm::listInvoices()
{
    // Whatever the answer, the list of another customer or mode must not be there to submit.
    dropInvoices();
    // Has to follow dropInvoices(), which sets the status back to Initial.
    m_listingStatus = RequestStatus::Loading;
    const auto request = m_listing.begin();
    const auto invoices = co_await fetchUnpaidInvoices(m_session, m_listingMetadata, m_customer.person()->id, m_mode);
    // If customer B is chosen while the answer for A is on its way, A's answer ends here. It must
    // not touch the status either, which by then belongs to the listing for B.
    if (request.isSuperseded())
        co_return;
    // A fresh list starts with nothing ticked, so each invoice is allocated 0.
    if (invoices)
        allocate(*invoices, {});
    else
        m_invoicesError = invoices.error();
    // Set after the list is in place, so that deposits and the unallocated amount are not released
    // before it.
    m_listingStatus = invoices ? RequestStatus::Success : RequestStatus::Error;
}

void PaymentEntryForm::dropInvoices()
{
    // Makes an answer still on its way count as superseded, so it cannot bring the dropped list
    // back.
    m_listing.cancel();
    m_listingStatus = RequestStatus::Initial;
    m_invoicesError = QString();
    // Deposit mode is only open on a loaded list, so it goes with the list, and the project and
    // cost center with it.
    m_isDepositMode = false;
    m_project.setSelected(std::nullopt);
    m_costCenter.setSelected(std::nullopt);
    allocate({}, {});
}

void PaymentEntryForm::allocate(std::vector<POSUnpaidInvoice> invoices, const QStringList &selectedIds)
{
    m_selection.show(allocateInvoices(std::move(invoices), selectedIds, m_amount.value(), m_mode), selectedIds,
                     currencyTitle());
    // The allocated and unallocated texts are worked out on reading, so nothing else would tell
    // QML to read them again.
    emit changed();
}

void PaymentEntryForm::reallocate()
{
    // Passes a copy of the ids, since show() replaces the selection they are read from.
    allocate(m_selection.invoices(), auto(m_selection.selectedIds()));
}

void PaymentEntryForm::showInvoice(const QString &invoiceId, const QString &pdfUrl)
{
    start(m_session->navigator().pushNamed(Routes::linkDetails,
                                           Routes::LinkDetailsArguments{.title = invoiceId, .url = pdfUrl}));
}

// Stays 0 until a list has loaded, so an amount typed beforehand is not shown as left over.
double PaymentEntryForm::unallocatedAmount() const
{
    const double unallocated = m_amount.value() - totalAllocatedAmount(m_selection.invoices());
    // Binary dust would otherwise show as "-0.00".
    return areInvoicesLoaded() && Money(unallocated) != Money() ? unallocated : 0;
}
