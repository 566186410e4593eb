#include "domain/master_data/customer_out.h"

#include "core/lists.h"

CustomerAddress AddressOutputModel::toDomain(const QString &customerId) const
{
    // The server sends just the country's id, so it serves as the title too. An address without a
    // title shows its id instead. The countryCode is not carried over.
    return {
        .addressId = addressId,
        .customerId = customerId,
        .country = {.id = country, .title = country},
        .city = city,
        .area = area,
        .addressType = addressType,
        .addressTitle = addressTitle.value_or(addressId),
        .addressLine1 = addressLine1,
        .addressLine2 = addressLine2,
        .buildingNumber = buildingNumber,
        .postalCode = postalCode,
    };
}

CustomerZatcaBuyersIds ZatcaConfigBuyerIdsOut::toDomainModel(const QString &customerId) const
{
    return {.customerId = customerId, .typeCode = typeCode, .typeName = typeName, .value = value};
}

CustomerZatcaConfig CustomerZatcaConfigOut::toDomainModel(const QString &customerId) const
{
    return {
        .customerId = customerId,
        .addressId = addressId,
        .vatNumber = vat,
        .buyerIds = mapL(buyerIds, [&](const auto &buyerId) { return buyerId.toDomainModel(customerId); }),
    };
}

POSCustomer CustomerOut::toDomainModel() const
{
    return {
        .id = id,
        .title = title,
        .disabled = disabled,
        .totalUnpaidAmountOffline = totalUnpaid,
        .creditLimit = creditLimit,
        .profilePicturePath = profilePictureUrl,
        .phone = phone,
        .nationalId = nationalId,
        .email = email,
        .customerGroup = customerGroup,
        .customerType = customerType,
        .territory = territory,
        .notes = notes,
        .mobileNumbers = mapL(customerPhones, [](const auto &number) { return POSCustomerPhone{number}; }),
        .emails = mapL(customerEmails, [&](const auto &address) { return POSCustomerEmail{id, address}; }),
        .addresses = mapL(customerAddresses, [&](const auto &address) { return address.toDomain(id); }),
        .zatcaConfig = zatcaConfig.transform([&](const auto &config) { return config.toDomainModel(id); }),
    };
}
