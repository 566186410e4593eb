/*
 * Converts transaction types to names and back, with one array serving both directions.
 */
#include "domain/transactions/transaction_type.h"

#include <array>
#include <utility>

QString toString(TransactionType type)
{
    // Indexed by the enumerator's value, so the names must keep the order of the enum.
    return std::array{"Sales", "Returns", "Quotation", "MaterialRequest"}.at(std::to_underlying(type));
}

std::optional<TransactionType> transactionTypeFromString(const QString &name)
{
    using enum TransactionType;
    for (const auto type : {Sales, Returns, Quotation, MaterialRequest}) {
        if (toString(type) == name)
            return type;
    }
    return std::nullopt;
}

QString titleKeyOf(TransactionType type)
{
    // MaterialRequest becomes "materialrequest".
    return toString(type).toLower();
}
