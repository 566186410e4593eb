/*
 * Translates an InvoiceSearchFilter into badges and form fields, and the form's texts back into a
 * filter. filterFields fills the form, validateFilters judges what was typed by first running it
 * through withFilters, and withFilters then gives the filter to apply. The field ids tie these
 * steps together, so they must be the same on the way out and on the way back.
 */
#include "screens/returns/search/invoice_criteria.h"

#include "core/dates.h"
#include "core/localizations.h"

namespace {

// Without the time of day, which the date picker leaves in and the server is not sent.
std::optional<QDateTime> dayOf(const QString &text)
{
    // An empty result of the parsing stays empty, which stands for no date.
    return DateTimeHelper::parseTimeStamp(text).transform(DateTimeHelper::dateTimeToDateOnly);
}

QString textOf(const std::optional<QDateTime> &day)
{
    return day ? DateTimeHelper::asDate(*day) : QString();
}

} // namespace

std::vector<Criterion> appliedCriteria(const InvoiceSearchFilter &filter)
{
    std::vector<Criterion> criteria;
    const auto addFilter = [&](const QString &text) { criteria.push_back({CriterionType::Filter, text}); };
    // Added before the filters, so a sort badge has index 0.
    // POSInvoiceListController::editCriterion relies on that.
    if (filter.sort != invoiceSortOptions.first())
        criteria.push_back({CriterionType::Sort, valueOfFormat("sort_by_format", {valueOf(filter.sort)})});
    // One badge for the whole range; a single date gives none.
    if (filter.postingDateFrom && filter.postingDateTo) {
        addFilter(valueOfFormat("applied_posting_date_filter_format",
                                {textOf(filter.postingDateFrom), textOf(filter.postingDateTo)}));
    }
    if (!filter.customerName.isEmpty())
        addFilter(valueOfFormat("applied_customer_name_filter_format", {filter.customerName}));
    if (!filter.customerMobile.isEmpty())
        addFilter(valueOfFormat("applied_mobile_filter_format", {filter.customerMobile}));
    if (!filter.invoiceNumber.isEmpty())
        addFilter(valueOfFormat("applied_invoice_number_filter_format", {filter.invoiceNumber}));
    return criteria;
}

std::vector<FilterSpecification> filterFields(const InvoiceSearchFilter &filter)
{
    return {{"posting_date_from", valueOf("posting_date_from"), textOf(filter.postingDateFrom), FilterType::Date},
            {"posting_date_to", valueOf("posting_date_to"), textOf(filter.postingDateTo), FilterType::Date},
            {"customer_name", valueOf("customer_name"), filter.customerName},
            {"customer_mobile", valueOf("customer_mobile"), filter.customerMobile},
            {"invoice_number", valueOf("invoice_number"), filter.invoiceNumber}};
}

ValidationError validateFilters(const FilterValues &values)
{
    // Starting from a default filter is enough, as only the two dates are looked at.
    const InvoiceSearchFilter filter = withFilters({}, values);
    if (filter.postingDateFrom.has_value() != filter.postingDateTo.has_value())
        return valueOf("posting_date_range_required");
    // Here both dates are set or both are empty, and two empty ones compare as equal, so a form
    // without dates passes. So does a range of one day.
    if (filter.postingDateFrom > filter.postingDateTo)
        return valueOf("posting_date_range_invalid");
    return std::nullopt;
}

InvoiceSearchFilter withFilters(InvoiceSearchFilter filter, const FilterValues &values)
{
    // The sort is not among the form's values and keeps what the given filter had.
    filter.postingDateFrom = dayOf(values.at("posting_date_from"));
    filter.postingDateTo = dayOf(values.at("posting_date_to"));
    filter.customerName = values.at("customer_name");
    filter.customerMobile = values.at("customer_mobile");
    filter.invoiceNumber = values.at("invoice_number");
    return filter;
}
