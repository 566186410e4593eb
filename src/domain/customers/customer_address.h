// A customer's postal address.
#pragma once

#include <QString>

#include <optional>

struct Country
{
    QString id;
    QString title;
    QString code;

    // The code alone names a country: its id and its title may come in another language or spelling.
    bool operator==(const Country &other) const { return code == other.code; }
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
