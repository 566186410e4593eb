// A customer with phones, e-mail addresses, postal addresses and e-invoicing data.
#pragma once

#include "core/titled_item.h"
#include "domain/customers/customer_address.h"

#include <optional>
#include <vector>

struct POSCustomerPhone
{
    QString phone;

    bool operator==(const POSCustomerPhone &) const = default;
};

struct POSCustomerEmail
{
    QString customerId;
    QString email;

    bool operator==(const POSCustomerEmail &) const = default;
};

// One identification of the buyer; the type is a ZatcaAdditionalId.
struct CustomerZatcaBuyersIds
{
    QString customerId;
    QString typeCode;
    QString typeName;
    QString value;

    bool operator==(const CustomerZatcaBuyersIds &) const = default;
};

struct CustomerZatcaConfig
{
    QString customerId;
    // The address that e-invoices carry.
    std::optional<QString> addressId;
    std::optional<QString> vatNumber;
    std::vector<CustomerZatcaBuyersIds> buyerIds;

    bool operator==(const CustomerZatcaConfig &) const = default;
};

struct POSCustomer
{
    QString id;
    QString title;
    bool disabled = false;
    // The unpaid total as far as this device knows it.
    double totalUnpaidAmountOffline = 0;
    double creditLimit = 0;
    std::optional<QString> profilePicturePath;
    // The primary phone.
    std::optional<QString> phone;
    std::optional<QString> nationalId;
    // The primary e-mail address.
    std::optional<QString> email;
    std::optional<TitledItem> customerGroup;
    TitledItem customerType;
    std::optional<TitledItem> territory;
    std::optional<QString> notes;
    // An absent list is not known, which is not the same as empty.
    std::optional<std::vector<POSCustomerPhone>> mobileNumbers;
    std::optional<std::vector<POSCustomerEmail>> emails;
    std::optional<std::vector<CustomerAddress>> addresses;
    std::optional<QString> cardNumber;
    // What was typed into the form. The stored number is that of `zatcaConfig`.
    std::optional<QString> vatNumber;
    std::optional<CustomerZatcaConfig> zatcaConfig;

    TitledItem toTitledItem() const { return {id, title}; }
    double availableCredit() const { return creditLimit - totalUnpaidAmountOffline; }
    bool hasPrimaryPhone() const { return phone && !phone->isEmpty(); }
    // Empty when the customer has none.
    QString storedVatNumber() const;
    std::optional<CustomerZatcaBuyersIds> buyerIdOf(const QString &typeCode) const;

    // The customer under the id that the server gave it. Of the buyer ids only the codes and values are read;
    // without that list the customer has no e-invoicing data.
    POSCustomer withNewId(const QString &newId,
                          const std::optional<std::vector<CustomerZatcaBuyersIds>> &buyerIds) const;

    // Both create the e-invoicing data of a customer who has none, unless there is nothing to put into it.
    void updateVatNumber(const QString &number);
    void updateZatcaBuyerIds(const std::vector<CustomerZatcaBuyersIds> &buyerIds);

    bool operator==(const POSCustomer &) const = default;
};
