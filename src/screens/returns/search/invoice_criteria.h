// The sort and the filters of the invoice search: as a form, and as badges.
#pragma once

#include "kit/form/filter_form.h"
#include "server/invoices/invoice_search.h"

// The server's texts, which are also the keys of their titles. The first is the default.
inline const QStringList invoiceSortOptions{"modified_desc", "modified_asc", "creation_desc", "creation_asc"};

enum class CriterionType { Sort, Filter };

struct Criterion
{
    CriterionType type = CriterionType::Filter;
    QString text;
};

std::vector<Criterion> appliedCriteria(const InvoiceSearchFilter &filter);

std::vector<FilterSpecification> filterFields(const InvoiceSearchFilter &filter);
ValidationError validateFilters(const FilterValues &values);
InvoiceSearchFilter withFilters(InvoiceSearchFilter filter, const FilterValues &values);
