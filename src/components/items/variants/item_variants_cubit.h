// The variants picker: a template, a value for each of its attributes, and the variants ticked so far.
#pragma once

#include "core/controller.h"
#include "domain/items/item_template.h"
#include "domain/items/pos_item.h"
#include "kit/lists/paged_list_model.h"

class POSSession;

// Accepted by its save button; whoever showed it then adds selectedItems().
class ItemVariantsCubit : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList templateTitles READ templateTitles NOTIFY changed)
    Q_PROPERTY(QString templateText READ templateText NOTIFY changed)
    Q_PROPERTY(bool hasTemplate READ hasTemplate NOTIFY changed)
    Q_PROPERTY(RecordList *attributes READ attributes CONSTANT)
    Q_PROPERTY(PagedList *variants READ variants CONSTANT)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(QString currencyId READ currencyId NOTIFY changed)
    Q_PROPERTY(QString currencyTitle READ currencyTitle NOTIFY changed)

public:
    explicit ItemVariantsCubit(std::shared_ptr<POSSession> session);

    void load() override;

    QStringList templateTitles() const;
    QString templateText() const { return m_templateText; }
    bool hasTemplate() const { return !m_templateId->isEmpty(); }
    RecordList *attributes() { return &m_attributes; }
    PagedList *variants() { return &m_variants; }
    bool hasSelection() const { return !m_selectedItems.empty(); }
    QString currencyId() const;
    QString currencyTitle() const;
    // In the order in which they were ticked, under whichever template.
    const std::vector<POSItem> &selectedItems() const { return m_selectedItems; }

    Q_INVOKABLE void editTemplateText(const QString &text) { m_templateText = text; }
    // By its position among the titles. Another template starts without filters.
    Q_INVOKABLE void updateSelectedTemplate(int index);
    Q_INVOKABLE void clearSelectedTemplate();

    // A typed value filters once the typing pauses, or as soon as applyFilters() is called.
    Q_INVOKABLE void editFilterValue(int attribute, const QString &text);
    Q_INVOKABLE void applyFilters();
    Q_INVOKABLE void removeFilterValue(int attribute);

    Q_INVOKABLE void toggleItem(int row);

private:
    struct AttributeField
    {
        QString name;
        QStringList values;
        QString text;
    };

    std::vector<Role<POSItem>> variantRoles() const;
    bool isItemSelected(const POSItem &item) const;
    void useTemplate(const ItemTemplate &chosen);
    Task<> loadAllTemplates();
    Task<Result<std::vector<POSItem>>> fetchVariants(PageRequest page) const;

    std::shared_ptr<POSSession> m_session;
    Observed<std::vector<ItemTemplate>> m_templates{this};
    Observed<QString> m_templateText{this};
    Observed<QString> m_templateId{this};
    RecordListModel<AttributeField> m_attributes;
    QMap<QString, QString> m_filterValues;
    ControllerTimer m_pause;
    PagedListModel<POSItem> m_variants;
    std::vector<POSItem> m_selectedItems;
};
