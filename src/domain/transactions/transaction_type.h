// The kinds of document that a cart can become.
#pragma once

#include <QString>

#include <optional>

enum class TransactionType { Sales, Returns, Quotation, MaterialRequest };

// The name under which it is stored and printed.
QString toString(TransactionType type);
std::optional<TransactionType> transactionTypeFromString(const QString &name);

// A key, since a receipt shows the Arabic title whatever the language of the user interface.
QString titleKeyOf(TransactionType type);
