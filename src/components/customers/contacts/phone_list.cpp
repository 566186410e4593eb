/*
 * Fills the phone rows, each made of a national number and a region, and turns them back into
 * international numbers. Stored numbers are split by storedRow(), and valueIn() joins text and
 * region again for sending and comparing. Picking another country goes through setRegion() to
 * edit(), so the row counts as unsent afterwards. Reading and judging the numbers is left to
 * parsePhone().
 */
#include "components/customers/contacts/phone_list.h"

#include "components/customers/contacts/phone_numbers.h"
#include "core/lists.h"
#include "core/localizations.h"
#include "core/text.h"
#include "kit/selectors/item_selector.h"
#include "services/session/pos_session.h"

PhoneList::PhoneList(QObject *parent, const CustomerService &service, const std::optional<POSCustomer> &customer)
    : ContactList(parent, service, customer)
{
    if (!customer) {
        // A new customer starts with one blank row. It can't be removed, so the form has a phone
        // to ask for.
        m_rows.append(blankRow());
        return;
    }
    appendStored(storedRow(customer->phone.value_or(QString())));
    for (const POSCustomerPhone &other : customer->mobileNumbers.value_or(std::vector<POSCustomerPhone>()))
        appendStored(storedRow(other.phone));
}

void PhoneList::setRegion(int row, const QString &region)
{
    if (!isEditable(row) || m_rows.at(row).region == region)
        return;
    ContactRow edited = m_rows.at(row);
    edited.region = region;
    // The text stays and is read anew: "501234567" is "+966501234567" with SA and "+971501234567"
    // with AE.
    edit(row, edited);
}

void PhoneList::pickCountry(int row)
{
    if (isEditable(row))
        start(chooseRegion(row));
}

ContactRow PhoneList::blankRow() const
{
    return {.region = defaultRegion(), .isAdded = true};
}

QString PhoneList::valueIn(const ContactRow &row) const
{
    const auto parsed = parsePhone(row.text, row.region);
    // A text that can't be parsed is returned as typed. It is then not taken for an empty value,
    // and check() rejects it.
    return parsed ? parsed->international : row.text;
}

ValidationError PhoneList::check(const ContactRow &row) const
{
    const auto parsed = parsePhone(row.text, row.region);
    // Parsing alone is lenient, so the number has to be valid as well. A blank text doesn't parse,
    // and therefore a phone row can't be left empty.
    return parsed && parsed->isValid ? ValidationError() : valueOf("invalid_phone");
}

QString PhoneList::defaultRegion() const
{
    const QString region = m_service.defaultCountryCode();
    // Falls back to SA if the service's country has no calling code, so that a blank row has a
    // dial code to show.
    return dialCodeOf(region).isEmpty() ? "SA" : region;
}

ContactRow PhoneList::storedRow(const QString &phone) const
{
    const auto parsed = parsePhone(phone, defaultRegion());
    // A number that can't be split is shown whole, under the default region, rather than lost.
    if (!parsed || dialCodeOf(parsed->region).isEmpty())
        return {.text = phone, .region = defaultRegion(), .stored = phone};
    // "+966501234567" becomes the text "501234567" with region SA, while stored keeps the server's
    // spelling for a later deletion.
    return {.text = parsed->nationalNumber, .region = parsed->region, .stored = phone};
}

Task<> PhoneList::chooseRegion(int row)
{
    const QStringList regions = phoneRegions();
    // The current region is copied into the lambda, so it doesn't depend on the row afterwards.
    const auto rowOf = [current = m_rows.at(row).region](const QString &region) {
        return SelectorRow{.title = countryNameOf(region) + "  " + isolated(dialCodeOf(region)),
                           .isSelected = region == current,
                           .picture = flagOf(region)};
    };
    const auto picked =
        co_await showGenericSelector(m_service.session().navigator(), mapL(regions, rowOf), {.width = 400});
    // The selector gives a position in regions, which must keep the order in which it was shown.
    // The list isn't busy meanwhile, so setRegion() tests the row again.
    if (picked)
        setRegion(row, regions[*picked]);
}
