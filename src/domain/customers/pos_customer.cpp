/*
 * Keeps a customer's e-invoicing data and the customer ids in its dependent records in step with
 * the customer. The VAT number lives both in vatNumber and in zatcaConfig, and updateVatNumber()
 * writes the two together. withNewId() works on a copy and leaves the original as it was.
 */
#include "domain/customers/pos_customer.h"

#include "core/enumerations.h"
#include "core/lists.h"

namespace {

template <typename Part>
void assignTo(const QString &customerId, std::optional<std::vector<Part>> &parts)
{
    // An unknown list stays unknown rather than becoming empty.
    if (!parts)
        return;
    for (auto &part : *parts)
        part.customerId = customerId;
}

} // namespace

QString POSCustomer::storedVatNumber() const
{
    // A vatNumber that is present wins even when it is empty.
    if (vatNumber)
        return *vatNumber;
    return zatcaConfig ? zatcaConfig->vatNumber.value_or(QString()) : QString();
}

std::optional<CustomerZatcaBuyersIds> POSCustomer::buyerIdOf(const QString &typeCode) const
{
    if (!zatcaConfig)
        return std::nullopt;
    const auto *found =
        firstWhere(zatcaConfig->buyerIds, [&](const auto &entry) { return entry.typeCode == typeCode; });
    return found ? std::optional(*found) : std::nullopt;
}

POSCustomer POSCustomer::withNewId(const QString &newId,
                                   const std::optional<std::vector<CustomerZatcaBuyersIds>> &buyerIds) const
{
    POSCustomer customer = *this;
    customer.id = newId;
    assignTo(newId, customer.emails);
    assignTo(newId, customer.addresses);

    const auto owned = [&](const CustomerZatcaBuyersIds &buyerId) {
        return CustomerZatcaBuyersIds{.customerId = newId,
                                      .typeCode = buyerId.typeCode,
                                      .typeName = ZatcaAdditionalId::getTypeNameByCode(buyerId.typeCode),
                                      .value = buyerId.value};
    };
    // No list gives no config, while an empty list gives a config without buyer ids.
    customer.zatcaConfig = buyerIds.transform([&](const auto &ids) {
        return CustomerZatcaConfig{.customerId = newId, .vatNumber = vatNumber, .buyerIds = mapL(ids, owned)};
    });
    return customer;
}

void POSCustomer::updateVatNumber(const QString &number)
{
    vatNumber = number;
    // An empty number still overwrites the one in an existing config, but creates no new config.
    if (zatcaConfig)
        zatcaConfig->vatNumber = number;
    else if (!number.isEmpty())
        zatcaConfig = {.customerId = id, .vatNumber = number};
}

void POSCustomer::updateZatcaBuyerIds(const std::vector<CustomerZatcaBuyersIds> &buyerIds)
{
    // Likewise, an empty list clears the ids of an existing config.
    if (zatcaConfig)
        zatcaConfig->buyerIds = buyerIds;
    else if (!buyerIds.empty())
        zatcaConfig = {.customerId = id, .vatNumber = vatNumber, .buyerIds = buyerIds};
}
