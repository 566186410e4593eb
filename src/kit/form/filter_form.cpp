/*
 * Shows a dialog of filter fields and returns their values by key. showFilterForm() creates the
 * controller and waits for the dialog, while the view edits the rows through the controller and
 * done() consults the validator before accepting. The rows keep the raw values; only the model's
 * "value" role turns dates into readable text.
 */
#include "kit/form/filter_form.h"

#include "core/dates.h"
#include "kit/pickers/date_time_wheels.h"

namespace {

bool isDate(const FilterSpecification &field)
{
    return field.type == FilterType::Date;
}

QString shownValueOf(const FilterSpecification &field)
{
    // A date that cannot be parsed is shown as its raw text.
    const auto date = isDate(field) ? DateTimeHelper::parseTimeStamp(field.value) : std::nullopt;
    return date ? DateTimeHelper::formatDate(*date, "EEE, dd MMM yyyy") : field.value;
}

} // namespace

Task<std::optional<FilterValues>> showFilterForm(Navigator &navigator, Clock &clock,
                                                 std::vector<FilterSpecification> fields, FilterValidator validate,
                                                 int width)
{
    const auto form =
        makeController<FilterFormController>(navigator, clock, std::move(fields), std::move(validate), width);
    const bool isDone = co_await navigator.showDialog({"GenericFilterScreen", form});
    co_return isDone ? std::optional(form->values()) : std::nullopt;
}

FilterFormController::FilterFormController(Navigator &navigator, Clock &clock, std::vector<FilterSpecification> fields,
                                           FilterValidator validate, int width)
    : m_navigator(navigator),
      m_clock(clock),
      m_validate(std::move(validate)),
      m_width(width),
      m_fields(this, {{"key", &FilterSpecification::key},
                      {"title", &FilterSpecification::title},
                      {"value", shownValueOf},
                      {"isDate", isDate}})
{
    m_fields.reset(std::move(fields));
}

FilterValues FilterFormController::values() const
{
    FilterValues values;
    // Fields left empty are included with empty text. If two fields share a key, the later one
    // wins.
    for (const FilterSpecification &field : m_fields.rows())
        values[field.key] = field.value;
    return values;
}

void FilterFormController::setValue(int row, const QString &value)
{
    if (!m_fields.hasRow(row))
        return;
    FilterSpecification field = m_fields.at(row);
    field.value = value;
    m_fields.replace(row, std::move(field));
    // The message judged the values before this edit, so it is withdrawn until done() validates
    // again.
    m_validationMessage = QString();
}

void FilterFormController::clearFilters()
{
    auto fields = m_fields.rows();
    // Only the values go. Keys, titles and types stay, so values() still has an entry for each
    // key.
    for (FilterSpecification &field : fields)
        field.value.clear();
    m_fields.setRows(std::move(fields));
}

void FilterFormController::done()
{
    // Without a validator the form is accepted at once.
    if (const ValidationError error = m_validate ? m_validate(values()) : std::nullopt)
        m_validationMessage = *error;
    else
        accept();
}

Task<> FilterFormController::askForDate(int row)
{
    if (!m_fields.hasRow(row))
        co_return;
    // The picker opens on the field's own date, or on the present local time when its value does
    // not parse.
    const auto initial = DateTimeHelper::parseTimeStamp(m_fields.at(row).value).value_or(m_clock.now().toLocalTime());
    if (const auto picked = co_await showDateTimePicker(m_navigator, {.initial = initial})) {
        // Stored as ISO text with milliseconds, which shownValueOf() parses again for display. A
        // dismissed picker changes nothing and emits no signal.
        setValue(row, picked->toString(Qt::ISODateWithMs));
        emit datePicked();
    }
}
