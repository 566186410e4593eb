// What the shop sells, and its stock.
#pragma once

#include "sandbox/shop/wording.h"

#include <QDate>

#include <map>
#include <optional>

namespace sandbox {

struct Batch
{
    std::string id;
    QDate expiry;
    double quantity = 0;
    // In place of the item's.
    std::optional<double> price;
};

struct Serial
{
    std::string id;
    bool isSold = false;
};

struct Drug
{
    std::string ingredient;
    std::string form;
    std::string maker;
    Wording warning;
    bool isRefrigerated = false;
    bool isControlled = false;
};

struct Item
{
    std::string id;
    Wording title;
    std::string group;
    // The price and the stock are those of the base unit.
    double price = 0;
    double stock = 0;
    std::string unit = "Piece";
    // How many base units each further unit holds.
    std::map<std::string, double> packs;
    std::vector<std::string> barcodes;
    std::vector<Batch> batches;
    std::vector<Serial> serials;
    // Percentages by tax, in place of the tax's own.
    std::map<std::string, double> taxRates;
    double maxDiscountPercent = 20;
    // In one sale; 0 is no limit.
    double maxQuantity = 0;
    double minimumRate = 0;
    bool isStocked = true;
    bool isDisabled = false;
    std::string brand;
    std::string picture;
    std::string location;
    std::optional<Drug> drug;
    std::vector<std::string> alternatives;
    std::vector<std::string> equivalents;
    std::string variantOf;
    std::map<std::string, std::string> attributes;
    // They tell a client's outdated price from one that its user typed.
    std::vector<double> formerPrices;

    // Refuses a unit that the item is not sold in.
    double factorOf(const std::string &saleUnit) const;
    double priceOf(const std::string &batch) const;
    void reprice(double newPrice);
    // The batch and the serial may be empty.
    void moveStock(double quantity, const std::string &batch, const std::string &serial);
};

struct ItemTemplate
{
    std::string id;
    Wording title;
    std::map<std::string, std::vector<std::string>> attributes;
};

// The thirteen digits of the nth barcode, the last being its check digit.
std::string barcodeNumber(int n);

} // namespace sandbox
