/*
 * Gives enumerators their server texts and titles, and finds an entry again from its text or code.
 * An enumerator's number is the index into each array of texts, so the arrays must keep the order
 * of the enumerators. Titles are looked up at every call and so follow a change of language, while
 * the server texts are fixed.
 */
#include "core/enumerations.h"

#include "core/lists.h"
#include "core/localizations.h"

#include <utility>

QString toString(SalesTransactionType type)
{
    return std::array{"Cash", "Prepayment", "Credit"}.at(std::to_underlying(type));
}

QString titleOf(SalesTransactionType type)
{
    return std::array{valueOf("cash"), valueOf("prepayment"), valueOf("credit_facility")}.at(std::to_underlying(type));
}

std::optional<SalesTransactionType> salesTransactionTypeFromString(const QString &text)
{
    // Compares with what toString() gives, so the two directions cannot drift apart. The match is
    // exact: "Credit" is found, "credit" gives nullopt.
    const auto *type = firstWhere(salesTransactionTypes, [&](auto candidate) { return toString(candidate) == text; });
    return type ? std::optional(*type) : std::nullopt;
}

QString toString(OverdueInvoicesStatus status)
{
    return std::array{"All", "Waiting for Approval", "Rejected", "Approved"}.at(std::to_underlying(status));
}

QString titleOf(OverdueInvoicesStatus status)
{
    const std::array titles{valueOf("all"), valueOf("waiting_for_approval"), valueOf("rejected"), valueOf("approved")};
    return titles.at(std::to_underlying(status));
}

const std::array<ZatcaAdditionalId, 11> &ZatcaAdditionalId::values()
{
    // "Other ID" must stay last, because fromTypeCode() falls back on the last entry.
    static const std::array<ZatcaAdditionalId, 11> kinds{{
        {"Commercial Registration Number", "CRN"},
        {"Tax Identification Number", "TIN"},
        {"MOMRAH License", "MOM"},
        {"MHRSD License", "MLS"},
        {"700 Number", "700"},
        {"MISA License", "SAG"},
        {"National ID", "NAT"},
        {"GCC ID", "GCC"},
        {"Iqama", "IQA"},
        {"Passport ID", "PAS"},
        {"Other ID", "OTH"},
    }};
    return kinds;
}

const ZatcaAdditionalId &ZatcaAdditionalId::fromTypeCode(const std::optional<QString> &code)
{
    // A missing code equals no candidate, so it takes the same way out as an unknown one.
    const auto *kind = firstWhere(values(), [&](const auto &candidate) { return candidate.typeCode == code; });
    return kind ? *kind : values().back();
}
