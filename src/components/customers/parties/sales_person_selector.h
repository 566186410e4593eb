// The sales-person field of a sale: shows names, and reports ids.
#pragma once

#include "core/controller.h"
#include "core/titled_item.h"

#include <QtQml/qqml.h>

// A member of a screen's controller, shown by SalesPersonDropDownListWidget. The owner keeps the choice: it acts on
// the signals and calls show() with the outcome.
class SalesPersonSelector : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList names READ names NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)

public:
    using Controller::Controller;

    // What is being typed stays, unless the choice has changed.
    void show(const std::vector<TitledItem> &salesPersons, const std::optional<TitledItem> &selected);

    QStringList names() const;
    QString text() const { return m_text; }
    bool hasSelection() const { return m_selected.has_value(); }

    Q_INVOKABLE void setText(const QString &text) { m_text = text; }
    // On leaving the field: a position in `names`, or -1.
    Q_INVOKABLE void settle(int index);
    Q_INVOKABLE void clear() { emit cleared(); }

signals:
    void chosen(const QString &id);
    void cleared();

private:
    void showSelectedName() { m_text = m_selected.value_or(TitledItem{}).title; }

    std::vector<TitledItem> m_salesPersons;
    std::optional<TitledItem> m_selected;
    Observed<QString> m_text{this};
};
