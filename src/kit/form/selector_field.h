// The choice of a POSSelectorWidget: one of a list of titled items, or none.
#pragma once

#include "kit/selectors/item_selector.h"

class SelectorField : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY changed)

public:
    SelectorField(Navigator &navigator, Controller *parent, SelectorOptions options = {.isSearchable = false});

    void setItems(std::vector<TitledItem> items) { m_items = std::move(items); }
    std::optional<TitledItem> selected() const { return m_selected; }
    void setSelected(std::optional<TitledItem> item) { m_selected = std::move(item); }
    QString selectedTitle() const { return selected().value_or(TitledItem()).title; }

    // Choosing the selected item again clears the choice.
    Q_INVOKABLE void open() { start(choose()); }

signals:
    // The user changed the choice.
    void edited();

private:
    Task<> choose();

    Navigator &m_navigator;
    SelectorOptions m_options;
    std::vector<TitledItem> m_items;
    Observed<std::optional<TitledItem>> m_selected{this};
};
