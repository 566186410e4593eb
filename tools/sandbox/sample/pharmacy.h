// The sample pharmacy, and the names of the records in it that tests lean on. Prices include 15% VAT.
#pragma once

#include "sandbox/shop/shop.h"

namespace sandbox {

Shop samplePharmacy();

namespace sample {

// One profile for each way of working: alone, sales only, cashier only, and both in turn.
inline constexpr char mainCounter[] = "Main Counter";
inline constexpr char salesDesk[] = "Sales Desk";
inline constexpr char cashDesk[] = "Cash Desk";
inline constexpr char dispensary[] = "Dispensary";

// Plain: 11.50, 500 in stock, 20% discount at most. Its barcode is 6281000000014.
inline constexpr char paracetamol[] = "MED-001";
// Plain: 23.00, 200 in stock.
inline constexpr char ibuprofen[] = "MED-002";
// 34.50. Batches AMX-A (40), AMX-B (60, at 36.00) and the expired AMX-OLD.
inline constexpr char amoxicillin[] = "MED-003";
// 46.00. At most 2 in a sale, and restricted in returns.
inline constexpr char codeine[] = "MED-004";
// 20.00, free of VAT.
inline constexpr char metformin[] = "MED-005";
// 28.75, out of stock, with alternatives.
inline constexpr char naproxen[] = "MED-006";
// 2.30 a Piece, 240 in stock; a Box holds 10.
inline constexpr char faceMask[] = "AID-001";
// 115.00. Serials TH-1001 to TH-1005; TH-1000 is sold.
inline constexpr char thermometer[] = "DEV-001";
// 17.25, a service without stock.
inline constexpr char pressureCheck[] = "SRV-001";
// 57.50. OFFER-VITC takes 20% off two or more.
inline constexpr char vitaminC[] = "VIT-001";
// 13.80. OFFER-PASTE makes every third free.
inline constexpr char toothpaste[] = "CARE-001";
// 69.00. OFFER-SUN gives a lip balm with it.
inline constexpr char sunscreen[] = "CARE-002";
inline constexpr char lipBalm[] = "CARE-003";
// A template, whose variants are NAPPY-S-30 to NAPPY-L-60.
inline constexpr char nappies[] = "NAPPY";

// 10% off the whole sale.
inline constexpr char coupon[] = "WELCOME10";
inline constexpr char expiredCoupon[] = "SUMMER20";

inline constexpr char walkIn[] = "Walk-in Customer";
// A credit limit of 1,000, nothing unpaid; with an address and further phones and e-mails.
inline constexpr char creditCustomer[] = "CUST-00001";
inline constexpr char noCreditCustomer[] = "CUST-00002";
// Every sale to this customer needs approval.
inline constexpr char overdueCustomer[] = "CUST-00003";
// Has a VAT number and buyer ids, a limit of 20,000 and two unpaid invoices.
inline constexpr char companyCustomer[] = "CUST-00004";

// Paid in cash: 3 of AID-002 at 9.20 and 2 of CARE-004 at 18.40.
inline constexpr char paidInvoice[] = "SINV-00001";
// Ready to pay.
inline constexpr char readyOrder[] = "SO-00001";
inline constexpr char quotation[] = "QTN-00001";
// Ours to send, and on its way to us.
inline constexpr char outwardRequest[] = "MAT-00001";
inline constexpr char inwardRequest[] = "MAT-00002";

// The parts that samplePharmacy() is put together from.
void addItems(Shop &shop);
void addCustomers(Shop &shop);
void addHistory(Shop &shop);
PrintFormats printFormats(const Shop &shop);

} // namespace sample
} // namespace sandbox
