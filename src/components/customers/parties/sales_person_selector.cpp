#include "components/customers/parties/sales_person_selector.h"

#include "core/lists.h"

void SalesPersonSelector::show(const std::vector<TitledItem> &salesPersons, const std::optional<TitledItem> &selected)
{
    if (salesPersons == m_salesPersons && selected == m_selected)
        return;
    m_salesPersons = salesPersons;
    if (std::exchange(m_selected, selected) != selected)
        showSelectedName();
    emit changed();
}

QStringList SalesPersonSelector::names() const
{
    return mapTexts(m_salesPersons, &TitledItem::title);
}

void SalesPersonSelector::settle(int index)
{
    if (index >= 0 && index < std::ssize(m_salesPersons)) {
        const QString id = m_salesPersons[static_cast<std::size_t>(index)].id;
        // A choice costs the sale its validation, so merely passing through the field must not make one.
        if (!m_selected || m_selected->id != id)
            emit chosen(id);
    }
    showSelectedName();
}
