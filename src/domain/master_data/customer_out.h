// Customers as the server sends them: in pages, as a profile's cash customer, and in a quotation.
#pragma once

#include "domain/customers/pos_customer.h"

#include <QStringList>

struct AddressOutputModel
{
    QString addressId;
    // The country's id.
    QString country;
    QString city;
    std::optional<QString> area;
    QString addressType;
    std::optional<QString> addressTitle;
    QString addressLine1;
    std::optional<QString> addressLine2;
    std::optional<QString> countryCode;
    std::optional<QString> buildingNumber;
    std::optional<QString> postalCode;

    CustomerAddress toDomain(const QString &customerId) const;
};

// One identifier of a buyer for ZATCA, as a type and its value. Like an address, it gets its
// customer's id on conversion.
struct ZatcaConfigBuyerIdsOut
{
    QString typeCode;
    QString typeName;
    QString value;

    CustomerZatcaBuyersIds toDomainModel(const QString &customerId) const;
};

struct CustomerZatcaConfigOut
{
    // Becomes vatNumber in the domain record.
    std::optional<QString> vat;
    std::vector<ZatcaConfigBuyerIdsOut> buyerIds;
    std::optional<QString> addressId;

    CustomerZatcaConfig toDomainModel(const QString &customerId) const;
};

struct CustomerOut
{
    QString id;
    QString title;
    bool disabled = false;
    std::optional<TitledItem> customerGroup;
    TitledItem customerType;
    std::optional<TitledItem> territory;
    std::vector<AddressOutputModel> customerAddresses;
    // Those besides `phone` and `email`; empty when the server leaves them out.
    QStringList customerPhones;
    QStringList customerEmails;
    // Becomes totalUnpaidAmountOffline in the domain record.
    double totalUnpaid = 0;
    double creditLimit = 0;
    std::optional<QString> profilePictureUrl;
    std::optional<QString> email;
    std::optional<QString> nationalId;
    std::optional<QString> phone;
    std::optional<QString> notes;
    std::optional<CustomerZatcaConfigOut> zatcaConfig;

    POSCustomer toDomainModel() const;
};

// One page of customers, with what is needed to go on to the next.
struct MasterCustomerDataOut
{
    std::optional<QString> nextPage;
    int numLeft = 0;
    std::vector<CustomerOut> customers;
};
