/*
 * Fills the e-mail rows from a customer's record and judges the typed addresses. The main address
 * goes in first and so becomes the first row, followed by the others that aren't listed yet. A new
 * customer starts without rows. The check works on the trimmed text, the same value that is sent.
 */
#include "components/customers/contacts/email_list.h"

#include "core/localizations.h"

#include <QRegularExpression>

namespace {

bool isEmailAddress(const QString &text)
{
    static const QString word = R"([^<>()\[\]\\.,;:\s@"]+)";
    // Words joined by single dots, or anything in quotes: "a.b" fits, while "a..b" doesn't,
    // because each dot needs a word after it.
    static const QString localPart = word + R"((\.)" + word + R"()*|".+")";
    static const QString domain = R"(\[[0-9]{1,3}(\.[0-9]{1,3}){3}\]|([a-zA-Z0-9-]+\.)+[a-zA-Z]{2,})";
    // Both parts contain alternatives, so the brackets around them are needed; without them the
    // "|" would split the whole pattern. The match has to cover the entire text.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern("(" + localPart + ")@(" + domain + ")"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(text).hasMatch();
}

} // namespace

EmailList::EmailList(QObject *parent, const CustomerService &service, const std::optional<POSCustomer> &customer)
    : ContactList(parent, service, customer)
{
    if (!customer)
        return;
    // A missing main address gives an empty text, which appendStored() leaves out.
    appendStored({.text = customer->email.value_or(QString()), .stored = customer->email});
    for (const POSCustomerEmail &other : customer->emails.value_or(std::vector<POSCustomerEmail>()))
        appendStored({.text = other.email, .stored = other.email});
}

ValidationError EmailList::check(const ContactRow &row) const
{
    const QString address = valueIn(row);
    // An empty row is no error, since a customer may have no e-mail address.
    return address.isEmpty() || isEmailAddress(address) ? ValidationError() : valueOf("invalid_customer_email");
}
