// A promotion that the server reports for an invoice, a line or an item.
#pragma once

#include <QString>

#include <optional>

struct Offer
{
    // The offer's id.
    QString name;
    QString title;
    QString description;
    QString status;
    QString type;
    double discountPercentage = 0;
    double discountAmount = 0;
    double discountedQuantity = 0;
    std::optional<double> minimumQuantity;
    std::optional<double> maximumQuantity;
    std::optional<double> minimumAmount;
    std::optional<double> maximumAmount;
    std::optional<QString> validTo;
    // The cashier's choice, which starts as isApplied().
    bool selected = false;

    bool isApplied() const { return status == "Applied"; }

    bool operator==(const Offer &) const = default;
};
