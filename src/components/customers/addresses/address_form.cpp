/*
 * Runs the form that creates or edits a customer's address. The fields start from the given
 * address and each carries its own rule. save() validates them, builds an address from the texts
 * and sends it, as an update if it has an id and as a new address if not. Success closes the form
 * as accepted, while a failure keeps it open with what was entered. The saving flag blocks a
 * second save and going back in the meantime.
 */
#include "components/customers/addresses/address_form.h"

#include "core/lists.h"
#include "core/localizations.h"
#include "services/session/pos_session.h"

namespace {

CustomerAddress withType(CustomerAddress address)
{
    // Only an empty type is filled in. The type field is locked, so the user could not supply one.
    if (address.addressType.isEmpty())
        address.addressType = "Billing";
    return address;
}

QString titleOfType(const QString &type, const CustomerLookups &lookups)
{
    const auto *known = firstWhere(lookups.addressTypes, [&](const TitledItem &item) { return item.id == type; });
    // A type missing from the lookups is shown by its id.
    return known ? known->title : type;
}

FieldRules required()
{
    const auto check = [](const QString &text) {
        // Text of spaces alone counts as empty.
        return text.trimmed().isEmpty() ? valueOf("enter_required_fields") : ValidationError();
    };
    return {.check = check, .isMandatory = true};
}

FieldRules digits(int count, const QString &message)
{
    // Checks only for too few characters and leaves the upper limit to maxLength. With a count of
    // 4, 123 fails and 1234 passes.
    const auto check = [=](const QString &text) { return text.size() < count ? message : ValidationError(); };
    return {.check = check, .isMandatory = true, .isNumeric = true, .maxLength = count};
}

} // namespace

// The fields read m_service and m_address, so the class must declare those two first, as members
// are initialised in the order of their declaration. The area is required only if the profile has
// ZATCA enabled.
AddressForm::AddressForm(CustomerService service, CustomerAddress address)
    : m_service(std::move(service)),
      m_address(withType(std::move(address))),
      m_title(this, m_address.addressTitle, required()),
      m_street(this, m_address.addressLine1, required()),
      m_secondLine(this, m_address.addressLine2.value_or(QString())),
      m_type(this, titleOfType(m_address.addressType, m_service.lookups()), {.isLocked = true}),
      m_country(this, m_address.country.title, {.isMandatory = true}),
      m_city(this, m_address.city, required()),
      m_building(this, m_address.buildingNumber.value_or(QString()), digits(4, valueOf("enter_building_number"))),
      m_postalCode(this, m_address.postalCode.value_or(QString()), digits(5, valueOf("enter_postal_code"))),
      m_area(this, m_address.area.value_or(QString()),
             m_service.session().profileData().isZatcaEnabled ? required() : FieldRules())
{}

QStringList AddressForm::countries() const
{
    return mapTexts(m_service.lookups().countries, &Country::title);
}

void AddressForm::goBack()
{
    if (!isSaving())
        close();
}

void AddressForm::save()
{
    if (isSaving() || isClosed())
        return;
    if (const auto error = validate()) {
        m_service.session().prompts().showToast(*error);
        emit checkFailed();
        return;
    }
    start(send(entered()));
}

ValidationError AddressForm::validate()
{
    bool isComplete = true;
    // The &= does not short-circuit, so each field is validated even after an earlier one has
    // failed.
    for (FormField *field : {title(), street(), city(), building(), postalCode()})
        isComplete &= field->validate();
    const bool hasArea = m_area.validate();

    if (!isComplete)
        return valueOf("enter_required_fields");
    if (!chosenCountry())
        return valueOf("country_not_found");
    if (!hasArea)
        return valueOf("enter_area_or_district");
    // Comes last, so an untouched form with a missing entry reports that entry first. One edited
    // field is enough to go on.
    if (std::ranges::none_of(findChildren<FormField *>(), &FormField::isEdited))
        return valueOf("no_changes");
    return std::nullopt;
}

std::optional<Country> AddressForm::chosenCountry() const
{
    // An untouched country is kept without a lookup, even if the list no longer has it. Once
    // edited, the text must equal a title in the list exactly, including case.
    if (!m_country.isEdited() && !m_address.country.id.isEmpty())
        return m_address.country;
    const auto *found = firstWhere(m_service.lookups().countries,
                                   [this](const Country &country) { return country.title == m_country.text(); });
    return found ? std::optional(*found) : std::nullopt;
}

CustomerAddress AddressForm::entered() const
{
    // Call this only after validate() has passed, because value() throws when no country was
    // found. The ids and the type are carried over from the original address.
    return {.addressId = m_address.addressId,
            .customerId = m_address.customerId,
            .country = chosenCountry().value(),
            .city = m_city.text(),
            .area = m_area.text(),
            .addressType = m_address.addressType,
            .addressTitle = m_title.text(),
            .addressLine1 = m_street.text(),
            .addressLine2 = m_secondLine.text(),
            .buildingNumber = m_building.text(),
            .postalCode = m_postalCode.text()};
}

Task<> AddressForm::send(CustomerAddress address)
{
    const LoaderScope busy(m_isSaving);
    if (address.addressId) {
        if (!co_await m_service.updateCustomerAddress(address))
            co_return;
    } else {
        address.addressId = co_await m_service.createAddress(address);
        // No id back means that the address was not created, and the form stays open.
        if (!address.addressId)
            co_return;
    }
    // Stored before accept(), so that the form already holds the new id when it closes.
    m_address = address;
    accept();
}
