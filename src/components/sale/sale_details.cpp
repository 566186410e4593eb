/*
 * Holds the sales person, due date and notes of the open sale and decides when they may be
 * changed. A user's choice passes a guard first, while values that come with a document are taken
 * over directly. When the session replaces its transaction, reset() brings everything back to the
 * start except the list of sales persons, which is kept until it is loaded again.
 */
#include "components/sale/sale_details.h"

#include "components/sale/sale_context.h"
#include "core/dates.h"
#include "core/lists.h"
#include "core/localizations.h"
#include "domain/events/bus_events.h"
#include "kit/pickers/date_time_wheels.h"
#include "services/sale/pos_transaction_manager.h"
#include "services/session/pos_session.h"

namespace {

const Logger logger = makeLogger("SalesTransactionController");

// Counted from today, so the picker offers no date further ahead.
constexpr int longestTermInDays = 3650;

} // namespace

SaleDetails::SaleDetails(Controller *parent, SaleContext &context) : Controller(parent), m_context(context)
{
    // Gives the due date a value before anything can read it.
    reset();
    connect(&context, &Controller::changed, this, &Controller::changed);
    connect(this, &SaleDetails::salesPersonsChanged, this, &Controller::changed);
    connect(context.session.get(), &POSSession::transactionReplaced, this, &SaleDetails::reset);
}

Task<> SaleDetails::loadSalesPersons()
{
    logger.info("Start Load Sales Persons");
    // The selection is a copy and not a pointer into this list, so it survives the replacement.
    m_salesPersons = co_await m_context.transactionManager().getSalesPersons();
    logger.info(QString("Sales Persons length %1").arg(m_salesPersons.size()));
    emit salesPersonsChanged();
}

std::optional<QString> SaleDetails::salesPersonId() const
{
    return m_salesPerson.transform([](const TitledItem &person) { return person.id; });
}

bool SaleDetails::canSelectSalesPerson() const
{
    return m_context.isEditable() && m_context.profile().allowUserToAddSalesPersonOnTransaction;
}

void SaleDetails::selectSalesPerson(const QString &id)
{
    const auto *found = firstWhere(m_salesPersons, [&](const TitledItem &person) { return person.id == id; });
    const auto person = found ? std::optional(*found) : std::nullopt;
    // Choosing the same person again stops here, so it does not count as a change of the
    // transaction.
    if (!canSelectSalesPerson() || person == m_salesPerson)
        return;
    updateSalesPerson(person);
    // Fired here and not in updateSalesPerson(), which also serves resets and loaded documents.
    m_context.session->events().fire(TransactionChangedEvent{});
}

void SaleDetails::updateSalesPerson(std::optional<TitledItem> person)
{
    m_salesPerson = std::move(person);
    emit salesPersonsChanged();
}

bool SaleDetails::requiresSalesPerson() const
{
    const POSProfileData &profile = m_context.profile();
    // The requirement counts only where the user may choose somebody; otherwise the sale could
    // never be completed.
    return profile.allowUserToAddSalesPersonOnTransaction && profile.requireSalesPersonOnTransaction;
}

bool SaleDetails::validateSalesPerson() const
{
    if (canProceedWithSalesPerson())
        return true;
    m_context.prompts().showErrorDialog(valueOf("please_select_sales_person"));
    return false;
}

bool SaleDetails::canSelectDueDate() const
{
    // Asks isOpen() and not isEditable(), so the due date of a read-only cart can still be chosen
    // unless an invoice has fixed it.
    return m_context.isOpen() && !m_isDueDateReadOnly;
}

void SaleDetails::selectDueDate()
{
    if (canSelectDueDate())
        start(pickDueDate());
}

void SaleDetails::takeDueDateOf(const DraftInvoiceOut &invoice)
{
    // An invoice can fix the date but not release it again; reset() does that. A missing or
    // unreadable date leaves the present one in place.
    if (invoice.dueDateReadonly)
        m_isDueDateReadOnly = true;
    if (const auto date = invoice.dueDate.and_then(DateTimeHelper::parseTimeStamp))
        m_dueDate = date->date();
}

void SaleDetails::reset()
{
    updateSalesPerson(std::nullopt);
    m_notes = QString();
    m_needsReview = false;
    // The day is the local one: at 22:30 UTC on the 4th it is already the 5th in a zone three
    // hours ahead.
    m_dueDate = m_context.session->clock().now().toLocalTime().date();
    m_isDueDateReadOnly = false;
}

Task<> SaleDetails::pickDueDate()
{
    // Midnight and not the present time, since a due date of today starts at midnight and would
    // otherwise lie below the minimum.
    const QDateTime today = m_context.session->clock().now().toLocalTime().date().startOfDay();
    const auto picked = co_await showDateTimePicker(
        m_context.session->navigator(),
        {.initial = m_dueDate->startOfDay(), .minimum = today, .maximum = today.addDays(longestTermInDays)});
    // Asked again because the sale may have been locked, stored or fixed by an invoice while the
    // picker was open.
    if (picked && canSelectDueDate())
        m_dueDate = picked->date();
}
