// The wire form of records that several operations send or receive.
#pragma once

#include "sandbox/operations/operation.h"

namespace sandbox {

template <typename Records, typename Writer>
Json arrayOf(const Records &records, Writer write)
{
    Json array = Json::array();
    for (const auto &record : records)
        array.push_back(write(record));
    return array;
}

Json dateJson(QDate date);
QDate dateOf(const Json &text);
Json currencyJson(const Call &call);
Json customerJson(const Call &call, const Customer &customer);
Json batchJson(const Batch &batch);
Json codingJson(const Item &item);

// Adds up a list of objects that each name a "payment_method". Refuses unknown methods.
Amounts amountsOf(const Shop &shop, const Json &list, const char *amountKey);

// The format is one of those in documents.cpp.
std::string documentUrl(const Call &call, const std::string &format, const std::string &id);

// Whether one of the texts contains the wanted one, in any case. An empty one is found everywhere.
bool mentions(const std::vector<std::string> &texts, const std::string &wanted);

// The rows that the query's two keys ask for.
Json pageOf(const Call &call, const Json &rows, const char *offsetKey = "offset", const char *countKey = "count");

} // namespace sandbox
