// Picking one entry of a list that is in memory: a dialog in landscape, a sheet in portrait.
#pragma once

#include "core/navigator.h"
#include "core/titled_item.h"
#include "kit/selectors/selector_row.h"

struct SelectorOptions
{
    bool isSearchable = true;
    // Shown when there are no entries; "no_items" when empty.
    QString emptyText;
    // Of the dialog; half the window when 0.
    int width = 0;
};

// The position of the chosen row, or nothing when the selector was dismissed. Selected rows are listed first.
Task<std::optional<int>> showGenericSelector(Navigator &navigator, std::vector<SelectorRow> rows,
                                             SelectorOptions options = {});

// The same for titled items, of which the one with `selectedId` is selected.
Task<std::optional<TitledItem>> showGenericSelector(Navigator &navigator, std::vector<TitledItem> items,
                                                    std::optional<QString> selectedId, SelectorOptions options = {});

namespace AppItemSelector {

// A short list of texts without a search. The position of the chosen one, or nothing when dismissed or cancelled.
Task<std::optional<int>> show(Navigator &navigator, QStringList items, int selectedIndex = -1);

} // namespace AppItemSelector

class ItemSelectorController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RecordList *rows READ rows CONSTANT)
    Q_PROPERTY(int itemCount READ itemCount CONSTANT)
    Q_PROPERTY(bool isSearchable READ isSearchable CONSTANT)
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QString searchText READ searchText NOTIFY changed)

public:
    ItemSelectorController(std::vector<SelectorRow> rows, SelectorOptions options);

    RecordList *rows() { return &m_shown; }
    int itemCount() const { return static_cast<int>(m_sorted.size()); }
    bool isSearchable() const { return m_options.isSearchable; }
    int width() const { return m_options.width; }
    // Why no row is shown.
    QString emptyText() const;
    QString searchText() const { return m_searchText; }
    // A position in the caller's list.
    std::optional<int> picked() const { return m_picked; }

    Q_INVOKABLE void search(const QString &text);
    Q_INVOKABLE void pick(int row);

private:
    std::vector<SelectorRow> m_sorted;
    SelectorOptions m_options;
    RecordListModel<SelectorRow> m_shown{this, SelectorRow::roles()};
    Observed<QString> m_searchText{this};
    std::optional<int> m_picked;
};
