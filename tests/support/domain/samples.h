// Small, valid domain records for a test to start from and then change.
#pragma once

#include "domain/cart/cart_line.h"
#include "domain/profile/pos_profile_data.h"
#include "domain/shifts/shift_models.h"
#include "domain/transactions/pos_transaction.h"

// A stock item of the group "Products", 100 in stock, sold by the "Piece" and by the "Box" of 12.
POSItem sampleItem(const QString &id = "ITEM-1", std::optional<double> price = 10);

// Pieces of sampleItem() in "SAR".
CartLine sampleLine(const QString &id = "ITEM-1", double price = 10, double quantity = 1,
                    const std::vector<SalesTax> &taxes = {});

// The line as the editor leaves it after choosing the unit "Box", or after entering a discount on each unit.
CartLine inBoxes(CartLine line);
CartLine discounted(CartLine line, double discountValue);

SalesTax includedTax(double rate);
SalesTax excludedTax(double rate);

POSCustomer sampleCustomer(const QString &id = "CUST-1");

// "Main POS": "SAR", the methods "Cash" and "Card", the default customer "Walk-in", no taxes and every option off.
POSProfileData sampleProfileData();

// "SHIFT-1" on that profile, opened with 100 in cash.
POSOpenShift sampleShift();

// A sale in that shift, not yet stored, whose lines are paid in cash.
POSTransaction sampleSale(const std::vector<CartLine> &lines = {sampleLine()});
