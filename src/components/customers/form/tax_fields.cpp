/*
 * Builds the form's tax fields from a customer and merges what was typed into a copy of that
 * customer. The constructor marks a field as locked when it has a stored value, and the later
 * steps look only at fields edited since. enteredBuyerIds() turns those into records, which
 * isValuesChanged() tests for and appliedTo() merges. Fields, labels and kinds are matched by
 * position alone.
 */
#include "components/customers/form/tax_fields.h"

#include "core/enumerations.h"
#include "core/localizations.h"

namespace {

constexpr int vatNumberLength = 15;

ValidationError checkVatNumber(const QString &text)
{
    // Empty text passes, so the number is optional. Otherwise only the length and both ends are
    // tested: 15 characters, the first and the last a 3.
    if (text.isEmpty() || (text.size() == vatNumberLength && text.startsWith('3') && text.endsWith('3')))
        return std::nullopt;
    return valueOf("invalid_vat_number");
}

} // namespace

TaxFields::TaxFields(QObject *parent, const POSCustomer &customer)
    : Controller(parent),
      m_vatNumber(this, customer.storedVatNumber(),
                  {.check = checkVatNumber,
                   .isLocked = !customer.storedVatNumber().isEmpty(),
                   .isNumeric = true,
                   .maxLength = vatNumberLength})
{
    for (const ZatcaAdditionalId &kind : ZatcaAdditionalId::values()) {
        // A kind the customer has no id for gives an empty value, which leaves its field open for
        // input.
        const QString stored = customer.buyerIdOf(kind.typeCode).value_or(CustomerZatcaBuyersIds{}).value;
        m_buyerIds << new FormField(this, stored, {.isLocked = !stored.isEmpty(), .isNumeric = true});
    }
}

QStringList TaxFields::buyerIdLabels() const
{
    // Written out by hand, so adding or moving a kind in ZatcaAdditionalId::values() needs the
    // same change here.
    return {valueOf("crn"), valueOf("tin"), valueOf("mom"), valueOf("mls"), valueOf("number700"), valueOf("sag"),
            valueOf("nat"), valueOf("gcc"), valueOf("iqa"), valueOf("pas"), valueOf("oth")};
}

bool TaxFields::isValuesChanged() const
{
    return m_vatNumber.isEdited() || !enteredBuyerIds({}).empty();
}

std::vector<CustomerZatcaBuyersIds> TaxFields::enteredBuyerIds(const QString &customerId) const
{
    std::vector<CustomerZatcaBuyersIds> entered;
    for (int index = 0; const ZatcaAdditionalId &kind : ZatcaAdditionalId::values()) {
        const FormField *field = buyerId(index++);
        const QString value = field->text().trimmed();
        // Skips stored values nobody touched, and fields holding only blanks.
        if (field->isEdited() && !value.isEmpty())
            entered.push_back(
                {.customerId = customerId, .typeCode = kind.typeCode, .typeName = kind.typeName, .value = value});
    }
    return entered;
}

POSCustomer TaxFields::appliedTo(POSCustomer customer) const
{
    auto buyerIds = customer.zatcaConfig.value_or(CustomerZatcaConfig{}).buyerIds;
    for (const CustomerZatcaBuyersIds &entered : enteredBuyerIds(customer.id)) {
        // Dropping the stored entry of the same type first keeps the new one from becoming a
        // duplicate.
        std::erase_if(buyerIds, [&](const auto &stored) { return stored.typeCode == entered.typeCode; });
        buyerIds.push_back(entered);
    }
    customer.updateVatNumber(m_vatNumber.text().trimmed());
    customer.updateZatcaBuyerIds(buyerIds);
    return customer;
}
