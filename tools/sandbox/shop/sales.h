// Invoices, orders and quotations. A return's figures are positive here; they get their sign on the way out.
#pragma once

#include "sandbox/shop/wording.h"

#include <QDateTime>

#include <map>

namespace sandbox {

inline constexpr char waitingForApproval[] = "Waiting for Approval";
inline constexpr char approved[] = "Approved";
inline constexpr char rejected[] = "Rejected";

inline constexpr char prepaymentRequested[] = "Request Prepayment";
inline constexpr char prepaymentPaid[] = "Prepayment Paid";
inline constexpr char paymentRequested[] = "Request Payment";
inline constexpr char paymentPaid[] = "Payment Paid";

// Amounts by payment method, or by tax.
using Amounts = std::map<std::string, double>;

double rounded(double amount);
double sumOf(const Amounts &amounts);
// With two decimals.
std::string amountText(double amount);

struct SaleLine
{
    std::string id;
    std::string item;
    // The quantity, the rate and the discount are those of this unit.
    std::string unit;
    double quantity = 0;
    double listRate = 0;
    double discount = 0;
    std::string batch;
    std::string serial;
    std::string location;
    std::string returnedLine;
    std::vector<std::string> offers;
    bool isGift = false;
    // The paid line that this free quantity was taken from.
    std::string splitFrom;

    double rate() const { return listRate - discount; }
    double discountPercent() const { return listRate > 0 ? discount / listRate * 100 : 0; }
    bool isFree() const { return isGift || !splitFrom.empty(); }
};

struct Sale
{
    enum class Kind { Invoice, Order, Quotation };
    // An order is submitted once it has been invoiced.
    enum class Status { Draft, ReadyToPay, Submitted, Closed };

    std::string id;
    Kind kind = Kind::Invoice;
    Status status = Status::Draft;
    std::string profile;
    std::string shift;
    std::string customer;
    std::string localId;
    std::string salesPerson;
    std::string notes;
    QDateTime created;
    QDateTime modified;
    QDate dueDate;

    bool isReturn = false;
    std::string returnAgainst;
    std::string returnReason;

    std::vector<SaleLine> lines;
    std::vector<std::string> appliedOffers;
    double discountPercent = 0;
    bool isDiscountFromOffer = false;

    // All but the grand total are before the discount on the whole.
    double netTotal = 0;
    Amounts taxes;
    double total = 0;
    double discount = 0;
    double grandTotal = 0;

    // What the shop kept, so without the change.
    Amounts payments;
    double advance = 0;
    // Of a booked invoice. Negative when the shop owes it.
    double outstanding = 0;

    std::string approval;
    std::string blockReason;
    std::string prepayment;
    bool isCreditFacility = false;

    bool isBooked() const { return kind == Kind::Invoice && status == Status::Submitted; }
    bool isOverdue(QDate today) const { return isBooked() && outstanding > 0 && dueDate < today; }
    double sign() const { return isReturn ? -1 : 1; }
    double due() const { return rounded(grandTotal - advance); }
};

} // namespace sandbox
