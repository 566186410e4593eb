/*
 * Holds the rows of contact entries and takes each through typing, checking, sending and deleting.
 * The subclasses decide what value a row stands for, whether it is valid and which server call is
 * made. A row whose stored is set counts as known to the server; edit() clears that, and sendRow()
 * sets it again. While a coroutine waits for the server, m_isBusy makes isEditable() false, so the
 * row number it was started with still fits afterwards.
 */
#include "components/customers/contacts/contact_list.h"

#include "components/customers/contacts/phone_numbers.h"
#include "components/customers/form/confirmed_deletion.h"
#include "core/lists.h"
#include "core/text.h"
#include "services/session/pos_session.h"

// The pure virtual methods can't be reached from here, as the subclass isn't built yet. That is
// why the subclasses fill in the stored rows in their own constructors.
ContactList::ContactList(QObject *parent, const CustomerService &service, std::optional<POSCustomer> customer)
    : Controller(parent),
      m_service(service),
      m_customer(std::move(customer)),
      m_rows(this, {{"entry", &ContactRow::text},
                    {"dialCode", [](const ContactRow &row) { return isolated(dialCodeOf(row.region)); }},
                    {"flag", [](const ContactRow &row) { return flagOf(row.region); }},
                    {"error", [this](const ContactRow &row) { return errorOf(row); }},
                    {"isStored", [](const ContactRow &row) { return row.stored.has_value(); }},
                    {"canRemove", [this](const ContactRow &row) { return canRemove(row); }}})
{}

bool ContactList::canAdd() const
{
    // An existing customer's last row has to be stored before another can be added, so at most one
    // blank row waits at the end. A new customer's rows are sent together and have no such limit.
    return !isBusy() && (isForNewCustomer() || m_rows.isEmpty() || m_rows.rows().back().stored);
}

bool ContactList::showsErrors() const
{
    return std::ranges::any_of(m_rows.rows(), [this](const ContactRow &row) { return !errorOf(row).isEmpty(); });
}

bool ContactList::validate()
{
    auto rows = m_rows.rows();
    // Rows that were left untouched get their messages too, such as a blank one that was added and
    // forgotten.
    for (ContactRow &row : rows)
        row.showsError = true;
    m_rows.setRows(rows);
    emit changed();
    return !showsErrors();
}

QStringList ContactList::values() const
{
    QStringList values = mapTexts(m_rows.rows(), [this](const ContactRow &row) { return valueIn(row); });
    values.removeAll(QString());
    values.removeDuplicates();
    return values;
}

void ContactList::add()
{
    if (!canAdd())
        return;
    m_rows.append(blankRow());
    emit changed();
    emit rowAdded(m_rows.count() - 1);
}

void ContactList::setText(int row, const QString &text)
{
    // Setting the same text again must not reach edit(), which would turn a stored row into an
    // unsent one.
    if (!isEditable(row) || m_rows.at(row).text == text)
        return;
    ContactRow edited = m_rows.at(row);
    edited.text = text;
    edit(row, edited);
}

void ContactList::send(int row)
{
    if (isEditable(row) && !isForNewCustomer() && !m_rows.at(row).stored)
        start(sendRow(row));
}

void ContactList::remove(int row)
{
    // canRemove() gets the row inside m_rows here, not a copy, because it compares addresses.
    if (!isEditable(row) || !canRemove(m_rows.at(row)))
        return;
    if (m_rows.at(row).stored)
        start(deleteRow(row));
    else
        drop(row);
}

void ContactList::appendStored(ContactRow row)
{
    // The comparison is by sent value, not by spelling: with region SA, "0501234567" and
    // "501234567" both stand for "+966501234567", and the second is left out.
    if (!row.text.isEmpty() && !values().contains(valueIn(row)))
        m_rows.append(std::move(row));
}

void ContactList::edit(int row, ContactRow edited)
{
    edited.stored.reset();
    // Once on, the message stays on. A blank row whose country is changed stays quiet, but a row
    // that was typed in and then emptied is still judged.
    edited.showsError = edited.showsError || !edited.text.isEmpty();
    m_rows.replace(row, std::move(edited));
    emit changed();
}

QString ContactList::errorOf(const ContactRow &row) const
{
    // A stored row shows no message, even if its text would fail the check.
    return row.showsError && !row.stored ? check(row).value_or(QString()) : QString();
}

bool ContactList::canRemove(const ContactRow &row) const
{
    return &row != &m_rows.at(0) || isRemovableWhenFirst(row);
}

void ContactList::drop(int row)
{
    m_rows.removeAt(row);
    // Whether a row can be removed depends on its position. When row 0 goes, the old row 1 becomes
    // the first and has to be asked again.
    m_rows.updateAllRows();
    emit changed();
}

Task<> ContactList::sendRow(int row)
{
    ContactRow sent = m_rows.at(row);
    const QString value = valueIn(sent);
    const ValidationError error = check(sent);
    // An empty e-mail address passes check(), so the value is tested as well; it then gets the
    // general message about required fields.
    if (error || value.isEmpty()) {
        m_service.session().prompts().showToast(error.value_or(valueOf("enter_required_fields")));
        co_return;
    }

    const LoaderScope busy(m_isBusy);
    if (!co_await createOnServer(value))
        co_return;
    // Keeps the value that was sent, not the typed text, since a later deletion has to name the
    // entry in that spelling.
    sent.stored = value;
    sent.isAdded = false;
    m_rows.replace(row, sent);
}

Task<> ContactList::deleteRow(int row)
{
    const LoaderScope busy(m_isBusy);
    // After a failure the question is there again, for another try.
    while (!isInsideClosedController(this) && co_await confirmDeletion(m_service.session().prompts())) {
        // The value is there, because remove() starts this for stored rows and nothing can be
        // edited meanwhile.
        if (co_await deleteOnServer(*m_rows.at(row).stored))
            co_return drop(row);
    }
}
