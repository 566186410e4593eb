// The enumerations that the sale, customer and approval code share, with their fixed texts.
#pragma once

#include <QString>

#include <array>
#include <optional>

// How a sale is settled.
enum class SalesTransactionType { Cash, Prepayment, CreditFacility };

inline constexpr std::array salesTransactionTypes{SalesTransactionType::Cash, SalesTransactionType::Prepayment,
                                                  SalesTransactionType::CreditFacility};

// The server's text.
QString toString(SalesTransactionType type);
QString titleOf(SalesTransactionType type);
std::optional<SalesTransactionType> salesTransactionTypeFromString(const QString &text);

// The status filter of the approval and credit lists.
enum class OverdueInvoicesStatus { All, WaitingForApproval, Rejected, Approved };

inline constexpr std::array overdueInvoicesStatuses{OverdueInvoicesStatus::All,
                                                    OverdueInvoicesStatus::WaitingForApproval,
                                                    OverdueInvoicesStatus::Rejected, OverdueInvoicesStatus::Approved};

// The server's text.
QString toString(OverdueInvoicesStatus status);
QString titleOf(OverdueInvoicesStatus status);

// A kind of additional buyer identification under the Saudi e-invoicing rules.
struct ZatcaAdditionalId
{
    QString typeName;
    QString typeCode;

    static const std::array<ZatcaAdditionalId, 11> &values();
    // "Other ID" for a code that is unknown or missing.
    static const ZatcaAdditionalId &fromTypeCode(const std::optional<QString> &code);
    static QString getTypeNameByCode(const std::optional<QString> &code) { return fromTypeCode(code).typeName; }
};
