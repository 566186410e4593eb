// The shop's other records: shifts, the ledger, payment entries, material requests and lost sales.
#pragma once

#include "sandbox/shop/sales.h"

namespace sandbox {

struct Shift
{
    std::string id;
    std::string profile;
    std::string user;
    QDateTime opened;
    Amounts openingAmounts;
    // Invalid while the shift is open.
    QDateTime closed;
    Amounts closingAmounts;
    std::string closingId;
};

// Made each time money or goods change hands. Nothing looks for repeats: a sale sent twice is here twice.
struct Booking
{
    enum class Kind { Sale, Return, PaymentEntry, Prepayment };

    Kind kind = Kind::Sale;
    // The id of the invoice, the payment entry or the prepaid order.
    std::string document;
    std::string localId;
    std::string shift;
    std::string customer;
    // Both are negative for what leaves the till.
    double total = 0;
    Amounts payments;
    bool wasOffline = false;
};

struct PaymentEntry
{
    std::string id;
    std::string customer;
    std::string method;
    // Negative when paid to the customer.
    double amount = 0;
    std::string reference;
    // By invoice.
    Amounts allocations;
    QDateTime created;
};

struct RequestedItem
{
    std::string item;
    double quantity = 0;
    std::string location;
};

struct MaterialRequest
{
    std::string id;
    std::string source;
    std::string target;
    QDate created;
    QDate scheduled;
    std::vector<RequestedItem> items;
    std::string status = "Pending";
    // Empty, "In Transit" or "Completed".
    std::string transferStatus;
    // The transfer as it was last validated.
    std::string stockEntry;
    std::vector<RequestedItem> transferred;
};

struct LostSale
{
    std::string id;
    std::string reason;
    std::string description;
    std::string customer;
    std::vector<RequestedItem> items;
};

} // namespace sandbox
