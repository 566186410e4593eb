// The counters at which a shift can be opened, and the terms on which they sell.
#pragma once

#include "sandbox/protocol/http.h"
#include "sandbox/shop/wording.h"

namespace sandbox {

struct Profile
{
    std::string id;
    Wording title;
    bool separatesCashier = false;
    // The roles of whoever works here.
    bool cashes = true;
    bool sells = true;
    // The plain values of the profile's master data, under their keys there.
    Json settings;

    bool flag(const char *key) const { return settings.at(key); }
    double number(const char *key) const { return settings.at(key); }
};

struct PaymentMethod
{
    std::string id;
    Wording title;
    std::string type = "Bank";
    double openingAmount = 0;
    bool isAllowedInReturns = true;
    bool needsReference = false;
};

struct Tax
{
    std::string id;
    Wording title;
    double rate = 0;
    bool isIncluded = true;
};

// Never applied unasked.
struct Offer
{
    enum class Kind { ItemDiscount, FreeQuantity, Gift, InvoiceDiscount };

    std::string id;
    Wording title;
    Wording description;
    Kind kind = Kind::ItemDiscount;
    // Empty for an invoice discount.
    std::string item;
    // For a free quantity, one of every so many is free.
    double minimumQuantity = 0;
    double minimumAmount = 0;
    double percent = 0;
    std::string gift;
    // When it is set, the offer is listed only once this code has applied it.
    std::string coupon;
    bool hasExpired = false;
};

// An empty text is a template that is not set.
struct PrintFormats
{
    std::string receipt;
    std::string pickSlip;
    std::string quotation;
    std::string deliveryNote;
    std::string paymentEntry;
};

} // namespace sandbox
