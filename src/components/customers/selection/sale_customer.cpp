/*
 * Shows the customer of the session's current transaction and runs the actions that change it.
 * Nothing about the customer is stored here: the getters read through the session each time, and
 * its two signals refresh them. The dialogs start through open(), which allows one at a time and
 * none while locked. A picked or newly created customer is handed to the screen's Choose function,
 * while clear() writes to the service itself.
 */
#include "components/customers/selection/sale_customer.h"

#include "components/customers/selection/customer_dialogs.h"
#include "core/localizations.h"
#include "services/session/pos_session.h"

namespace {

const SalesTransactionViewModel &saleOf(const CustomerService &service)
{
    // Looked up on each call, so after a change of transaction the getters read the new one. A
    // reference from here should not be kept across a wait.
    return *service.session().currentTransaction();
}

QString sentenceAbout(const std::optional<QString> &subject, const QString &format)
{
    // Without a subject the whole sentence is left out, not shown with a gap.
    return subject ? fillPlaceholders(format, {*subject}) : QString();
}

} // namespace

SaleCustomer::SaleCustomer(QObject *parent, CustomerService service, Choose choose)
    : Controller(parent), m_service(std::move(service)), m_choose(std::move(choose))
{
    connect(&m_service.session(), &POSSession::transactionChanged, this, &Controller::changed);
    connect(&m_service.session(), &POSSession::profileDataChanged, this, &Controller::changed);
}

bool SaleCustomer::hasCustomer() const
{
    return saleOf(m_service).hasCustomer();
}

double SaleCustomer::availableCredit() const
{
    return saleOf(m_service).customerBalance->availableBalance();
}

double SaleCustomer::creditLimit() const
{
    return saleOf(m_service).customerBalance->creditLimit;
}

QString SaleCustomer::currencyId() const
{
    return m_service.session().profileData().currency.id;
}

QString SaleCustomer::currencyTitle() const
{
    return m_service.session().profileData().currency.title;
}

bool SaleCustomer::isZatcaEnabled() const
{
    return m_service.session().profileData().isZatcaEnabled;
}

QString SaleCustomer::vatNumber() const
{
    return shown().storedVatNumber();
}

QString SaleCustomer::contractor() const
{
    return sentenceAbout(saleOf(m_service).contracting->contractor, valueOf("selected_contractor"));
}

QString SaleCustomer::contract() const
{
    return sentenceAbout(saleOf(m_service).contracting->contract, valueOf("selected_contract"));
}

void SaleCustomer::showDetails()
{
    if (hasCustomer())
        open(&SaleCustomer::details);
}

void SaleCustomer::clear()
{
    // Clearing opens no dialog and so bypasses open(); it has to test the lock itself.
    if (isLocked())
        return;
    // The customer is removed before the balance task starts, so that task already finds the
    // transaction without one.
    m_service.setSelectedCustomer(std::nullopt);
    start(m_service.setCustomerBalance());
}

const POSCustomer &SaleCustomer::shown() const
{
    // An empty customer that outlives the call, so that a reference can be returned and the
    // getters need no check of their own.
    static const POSCustomer nobody;
    return hasCustomer() ? **saleOf(m_service).customer : nobody;
}

CustomerZatcaBuyersIds SaleCustomer::registration() const
{
    return shown().buyerIdOf("CRN").value_or(CustomerZatcaBuyersIds{});
}

void SaleCustomer::open(Dialog dialog)
{
    // The buttons and shortcuts both end up here, so a shortcut pressed while a dialog is open
    // does nothing.
    if (!isLocked() && !m_hasDialog)
        start(run(dialog));
}

Task<> SaleCustomer::run(Dialog dialog)
{
    // Marks the dialog as open until the awaited member function ends, by whichever way it
    // returns.
    const LoaderScope opened(m_hasDialog);
    co_await (this->*dialog)();
}

Task<> SaleCustomer::search()
{
    // What is stored is read once the dialog has gone, so that a shortcut meanwhile already opens the next one.
    if (const auto chosen = co_await pickCustomer(m_service, saleOf(m_service).customer))
        start(choose(*chosen));
}

Task<> SaleCustomer::choose(POSCustomer chosen)
{
    // It may have been edited through its row's info button since the list was read.
    const POSCustomer customer = co_await m_service.latest(chosen);
    // By now the dialog flag is released and time has passed, so the state is tested afresh: the
    // same customer may already be set, the box locked or the screen closed. Picking the current
    // customer again therefore changes nothing.
    if (customer.id != number() && !isLocked() && !isInsideClosedController(this))
        co_await m_choose(customer);
}

Task<> SaleCustomer::create()
{
    // The screen has to hear of it too: what the server worked out for the previous customer no longer holds.
    if (co_await addCustomer(m_service) && hasCustomer() && !isInsideClosedController(this))
        start(m_choose(shown()));
}

Task<> SaleCustomer::details()
{
    // The customer is passed by value, so the dialog keeps its own copy if the transaction changes
    // meanwhile.
    return showCustomerDetails(m_service, shown());
}
