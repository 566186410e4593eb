// What a pharmacy knows about an item.
#pragma once

#include <QStringList>

#include <optional>

// Holds an item's pharmacy details as plain values, where an absent text differs from an empty one
// when two records are compared.
struct ItemDrugInfo
{
    std::optional<QString> manufacturingType;
    std::optional<QString> manufacturingCompany;
    std::optional<QString> keywords;
    std::optional<QString> warnings;
    std::optional<QString> notes;
    bool fastMovingItem = false;
    bool refrigeratorClass = false;
    bool shortageItem = false;
    std::optional<QString> genericName;
    std::optional<QString> company1;
    std::optional<QString> country1;
    std::optional<QString> company2;
    std::optional<QString> country2;
    std::optional<QString> drugRegistrationNumber;
    // Starts at 0, so a temperature that was never set looks the same as a real 0.
    double storageTemperature = 0;
    std::optional<QString> activeIngredientsCsv;
    std::optional<QString> contractingClassification;
    std::optional<QString> contractingBlockClassification;
    std::optional<QString> narcoticDrugsClassification;
    // Stored separately from activeIngredientsCsv: setting one does not change the other.
    QStringList activeIngredients;
    std::optional<QString> arabicName;
    std::optional<QString> drugRegistrationYear;
    std::optional<QString> shapeType;

    bool operator==(const ItemDrugInfo &) const = default;
};
