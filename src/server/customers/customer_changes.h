// What is exchanged to create and change a customer, and to ask for a customer's balance.
#pragma once

#include "domain/customers/customer_balance.h"
#include "domain/customers/pos_customer.h"

#include <QStringList>

class Wire;

struct ZatcaBuyerIdsIn
{
    // That of a ZatcaAdditionalId.
    QString code;
    QString value;
};

struct CreateCustomerIn
{
    QString name;
    std::optional<QString> group;
    QString type;
    std::optional<QString> territory;
    QString phone;
    QStringList phones;
    QStringList emails;
    std::optional<QString> email;
    std::optional<QString> nationalId;
    std::optional<QString> notes;
    QString vat;
    std::optional<std::vector<ZatcaBuyerIdsIn>> zatcaBuyerIds;

    // Throws for a customer without a primary phone.
    static CreateCustomerIn fromDomainModel(const POSCustomer &customer,
                                            const std::optional<std::vector<CustomerZatcaBuyersIds>> &buyerIds);
};

struct CreateCustomerOut
{
    QString id;
};

// Only the tax data can be changed.
struct UpdateCustomerIn
{
    QString customerId;
    QString vat;
    std::optional<std::vector<ZatcaBuyerIdsIn>> zatcaBuyerIds;

    static UpdateCustomerIn fromDomainModel(const POSCustomer &customer);
};

struct CustomerAddressInputModel
{
    CustomerAddress address;
    QString posProfile;
};

struct UpdateCustomerAddressIn
{
    // Writing it throws unless it has its id.
    CustomerAddress address;
};

struct CustomerEmailIn
{
    QString customer;
    QString email;
};

struct CustomerPhoneIn
{
    QString customer;
    QString phone;
};

void wireFields(Wire &wire, CreateCustomerIn &customer);
void wireFields(Wire &wire, CreateCustomerOut &customer);
void wireFields(Wire &wire, UpdateCustomerIn &customer);
void wireFields(Wire &wire, CustomerAddressInputModel &creation);
void wireFields(Wire &wire, UpdateCustomerAddressIn &update);
void wireFields(Wire &wire, CustomerEmailIn &email);
void wireFields(Wire &wire, CustomerPhoneIn &phone);
void wireFields(Wire &wire, POSCustomerBalance &balance);
