// What a customer owes and may still buy on credit.
#pragma once

#include <QString>

#include <optional>

struct POSCustomerBalance
{
    std::optional<QString> company;
    double totalUnpaid = 0;
    double creditLimit = 0;
    double companyCreditLimit = 0;

    double availableBalance() const { return creditLimit - totalUnpaid; }

    bool operator==(const POSCustomerBalance &) const = default;
};
