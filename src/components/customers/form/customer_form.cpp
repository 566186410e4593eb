/*
 * Joins the fields and lists of a customer into one form and saves it. save() first asks
 * canSave(), then validate(), and after that creates a new customer, updates an existing one or
 * simply accepts the form. A new customer is built from all the fields by entered(), whereas an
 * existing one is read again and gets the tax values laid over it. Changes in the parts are passed
 * on as the form's own, so that canSave() is read again. After a failure the form stays open with
 * what was entered.
 */
#include "components/customers/form/customer_form.h"

#include "core/lists.h"
#include "core/localizations.h"
#include "core/text.h"
#include "services/session/pos_session.h"

namespace {

ValidationError checkName(const QString &name)
{
    return name.trimmed().isEmpty() ? valueOf("invalid_customer_name") : ValidationError();
}

std::optional<QString> unlessBlank(const QString &text)
{
    // Only the test trims: a text with content is kept with its outer spaces.
    return text.trimmed().isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

// The lists get m_service, not the parameter, which has been moved from and ends with the
// constructor.
CustomerForm::CustomerForm(CustomerService service, const std::optional<POSCustomer> &customer)
    : m_service(std::move(service)),
      m_isNew(!customer),
      m_customer(customer.value_or(POSCustomer{})),
      m_group(m_service.session().navigator(), this),
      m_type(m_service.session().navigator(), this),
      m_territory(m_service.session().navigator(), this),
      m_name(this, m_customer.title,
             {.check = checkName, .isCheckedWhileTyping = true, .isMandatory = true, .isLocked = !m_isNew}),
      m_phones(this, m_service, customer),
      m_emails(this, m_service, customer),
      m_addresses(this, m_service, customer),
      m_nationalId(this, m_customer.nationalId.value_or(QString()), {.isLocked = !m_isNew}),
      m_notes(this, m_customer.notes.value_or(QString()), {.isLocked = !m_isNew}),
      m_tax(this, m_customer)
{
    offer(m_group, m_service.lookups().customerGroups, m_customer.customerGroup);
    offer(m_type, m_service.lookups().customerTypes, m_customer.customerType);
    offer(m_territory, m_service.lookups().territories, m_customer.territory);
    // The parts are direct children of the form, so a new Controller member made with this as its
    // parent is connected without further code. It has to happen here, after the members are
    // built.
    for (const Controller *part : findChildren<Controller *>(Qt::FindDirectChildrenOnly))
        connect(part, &Controller::changed, this, &Controller::changed);
}

bool CustomerForm::isZatcaEnabled() const
{
    return m_service.session().profileData().isZatcaEnabled;
}

bool CustomerForm::canSave() const
{
    // The three selections can't be changed by saving an existing customer, so a missing one
    // doesn't block it.
    const bool isClassified = !isNew() || (m_group.selected() && m_type.selected() && m_territory.selected());
    // These are the messages already shown. An untouched form with an empty name can therefore be
    // saved as far as this goes, and validate() then brings up the message.
    return isClassified && m_name.error().isEmpty() && !m_phones.showsErrors() && !m_emails.showsErrors()
           && !m_phones.isBusy() && !m_emails.isBusy();
}

void CustomerForm::goBack()
{
    if (!isSaving())
        close();
}

void CustomerForm::save()
{
    // The button's state may lag behind, so the conditions are tested again; a second tap must not
    // create the customer twice.
    if (!canSave() || isSaving() || isClosed())
        return;
    if (!validate())
        emit checkFailed();
    else if (isNew())
        start(create());
    else if (m_tax.isValuesChanged())
        start(update());
    else
        accept();
}

void CustomerForm::offer(SelectorField &field, const std::vector<TitledItem> &items,
                         const std::optional<TitledItem> &own) const
{
    // A new customer gets the first item as a default. If there are no items, nothing is selected
    // and canSave() stays false. An existing customer keeps its own value, even if that is none.
    field.setItems(items);
    if (!isNew())
        field.setSelected(own);
    else if (!items.empty())
        field.setSelected(items.front());
}

bool CustomerForm::validate()
{
    // The array makes all four checks run. Joined with "&&", the first failure would hide the
    // messages of the others.
    const std::array outcomes{m_name.validate(), m_phones.validate(), m_emails.validate(),
                              m_tax.vatNumber()->validate()};
    return std::ranges::all_of(outcomes, std::identity());
}

POSCustomer CustomerForm::entered() const
{
    const QStringList phones = m_phones.values();
    const QStringList emails = m_emails.values();
    // Needs a passed canSave() and validate(): they ensure the type and at least one phone,
    // without which first() and value() must not be called. Of two phones, the first becomes phone
    // and the second goes to mobileNumbers; e-mails are split likewise, but may be missing.
    return m_tax.appliedTo(
        {.id = newUuid(),
         .title = m_name.text(),
         .phone = phones.first(),
         .nationalId = unlessBlank(m_nationalId.text()),
         .email = unlessBlank(emails.value(0)),
         .customerGroup = m_group.selected(),
         .customerType = m_type.selected().value(),
         .territory = m_territory.selected(),
         .notes = unlessBlank(m_notes.text()),
         .mobileNumbers = mapL(phones.mid(1), [](const QString &phone) { return POSCustomerPhone{phone}; }),
         .emails = mapL(emails.mid(1), [](const QString &email) { return POSCustomerEmail{.email = email}; })});
}

Task<> CustomerForm::create()
{
    Prompts &prompts = m_service.session().prompts();
    const LoaderScope busy(m_isSaving);
    const POSCustomer customer = entered();
    // The buyer ids are tied to the customer by its id, so both have to come from the same
    // entered() call; another call would make another id.
    const ValidationError error = co_await m_service.createCustomer(customer, m_tax.enteredBuyerIds(customer.id));
    // No error means success. An error with an empty text is still a failure, but online it is
    // passed over in silence.
    if (!error)
        accept();
    else if (!m_service.isOnline())
        co_await prompts.showErrorDialog(*error);
    else if (!error->isEmpty())
        prompts.showToast(*error);
}

Task<> CustomerForm::update()
{
    const LoaderScope busy(m_isSaving);
    // The whole record is stored again, so it has to include what the lists have changed meanwhile.
    const POSCustomer stored = co_await m_service.latest(m_customer);
    // The tax values go on last, over the record just read, so the user's entries win over what
    // was stored.
    if (co_await m_service.updateCustomer(m_tax.appliedTo(stored)))
        accept();
}
