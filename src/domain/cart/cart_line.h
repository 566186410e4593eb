// One line of a sale, a return, a quotation or a material request: an item, and what was decided about it.
#pragma once

#include "domain/cart/offer.h"
#include "domain/items/pos_item.h"

#include <map>
#include <memory>

struct SalesTax;

struct CartLineTax
{
    QString title;
    // A percent, never negative.
    double rate = 0;
    // The unit price already holds this tax.
    bool isIncluded = false;

    // The item's own rate for a tax goes before the profile's.
    static CartLineTax fromSalesTax(const SalesTax &tax, const std::vector<ItemTax> &itemTaxes);

    bool operator==(const CartLineTax &) const = default;
};

// A line always has a `priceListRate`: the rate that it was made with.
struct CartLine : POSItem
{
    TitledItem currency;
    // In the selected unit, as are the discount and the two rates.
    double enteredQuantity = 1;
    // For one unit. Negative when the line sells above its rate.
    double enteredDiscountValue = 0;
    // After the discount, with the included taxes.
    double enteredRate = 0;
    // Before the discount: what the server is sent.
    double rate = 0;
    int lineNumber = 0;
    std::vector<CartLineTax> lineTaxes;
    QString selectedUOM;
    std::optional<QString> serialNumber;
    std::optional<QString> batchCode;
    std::optional<QString> expiryDate;
    // The sold line that this one gives back.
    std::optional<QString> returnedLineId;
    std::map<QString, int> lineUOMsWithQty;
    // Not yet accepted as complete, nor saved in the editor.
    bool isNew = true;
    // The unit price that the line started from, when its maker knows it.
    std::optional<double> originPrice;
    // Made by an offer: a given item or a discounted quantity.
    bool isOfferLine = false;
    // The server's id of the document line.
    std::optional<QString> itemId;
    std::optional<QString> discountedQuantityFrom;
    bool isGivenItem = false;
    QStringList invoiceOfferId;
    // The quantity in the document that the line was loaded from.
    std::optional<double> fetchedQuantity;
    std::optional<TitledItem> pickingLocation;
    std::vector<Offer> offers;
    std::optional<QString> rowId;
    bool allowPartialReturn = true;

    // One default unit of the item at its price, with a line tax for each of the profile's sales taxes.
    static CartLine fromItem(const POSItem &item, const std::vector<SalesTax> &salesTaxes, const TitledItem &currency,
                             int lineNumber);

    // Makes it the price-list rate, the rate and the entered rate.
    void setPrice(double unitPrice);
    // Takes the server's offer markers, and with them whether this is an offer line.
    void setOfferMarkers(bool isGiven, const std::optional<QString> &discountedFrom, const QStringList &offerIds);

    // Makes it that quantity of the default unit, with the rates and the discount of one such unit.
    void update(double newQuantity);
    double quantityInDefaultUnit() const;

    double taxPercent() const;
    double taxesPercentIncluded() const;
    // One unit after its discount, without any tax. Every tax, included or not, is a percent of this.
    double unitNet() const;
    // The `rate` of one default unit, from which any other unit is priced. Absent when the selected one is not listed.
    std::optional<double> baseRate() const;
    // The taxes of one unit.
    double taxValue() const;
    double lineTaxValue() const;
    // Of the line's amounts only this and lineDiscountValue() are rounded.
    double lineNet() const;
    double lineTaxedTotal() const;
    double lineTotal() const;
    double lineDiscountValue() const;
    // Of the selected unit's rate.
    double enteredDiscountPercent() const;

    bool operator==(const CartLine &) const = default;
};

// A line in a cart. The pointer is the line's identity, and only the cart changes what it points to.
using CartLinePtr = std::shared_ptr<const CartLine>;
