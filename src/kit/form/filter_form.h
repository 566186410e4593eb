// A filter form of text and date fields, built from their descriptions.
#pragma once

#include "core/navigator.h"
#include "core/result.h"
#include "kit/lists/record_list_model.h"

#include <map>

// Filter key to text.
using FilterValues = std::map<QString, QString>;

enum class FilterType { Text, Date };

struct FilterSpecification
{
    QString key;
    QString title;
    // Empty for none. A date is ISO-8601 text.
    QString value;
    FilterType type = FilterType::Text;
};

using FilterValidator = std::function<ValidationError(const FilterValues &)>;

// A value for every key, or nothing when the form was dismissed. It stays open while the validator objects.
// The width is that of the dialog in landscape; half the window when 0.
Task<std::optional<FilterValues>> showFilterForm(Navigator &navigator, Clock &clock,
                                                 std::vector<FilterSpecification> fields, FilterValidator validate = {},
                                                 int width = 0);

class FilterFormController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RecordList *fields READ fields CONSTANT)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(QString validationMessage READ validationMessage NOTIFY changed)

public:
    FilterFormController(Navigator &navigator, Clock &clock, std::vector<FilterSpecification> fields,
                         FilterValidator validate, int width);

    RecordList *fields() { return &m_fields; }
    int width() const { return m_width; }
    QString validationMessage() const { return m_validationMessage; }
    FilterValues values() const;

    Q_INVOKABLE void setValue(int row, const QString &value);
    Q_INVOKABLE void pickDate(int row) { start(askForDate(row)); }
    Q_INVOKABLE void clearFilters();
    Q_INVOKABLE void done();

signals:
    void datePicked();

private:
    Task<> askForDate(int row);

    Navigator &m_navigator;
    Clock &m_clock;
    FilterValidator m_validate;
    int m_width;
    RecordListModel<FilterSpecification> m_fields;
    Observed<QString> m_validationMessage{this};
};
