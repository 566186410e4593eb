// A customer's postal address.
#pragma once

#include <QString>

#include <optional>

struct Country
{
    QString id;
    QString title;
    QString code;

    bool operator==(const Country &) const = default;
};

struct CustomerAddress
{
    // Absent until the server has created the address.
    std::optional<QString> addressId;
    QString customerId;
    Country country;
    QString city;
    std::optional<QString> area;
    QString addressType;
    QString addressTitle;
    QString addressLine1;
    std::optional<QString> addressLine2;
    std::optional<QString> buildingNumber;
    std::optional<QString> postalCode;

    bool operator==(const CustomerAddress &) const = default;
};
