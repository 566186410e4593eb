/*
 * Turns an item's drug record into labelled rows for the view and its description into styled
 * markup. Both are worked out at each read from the item that the constructor stored.
 */
#include "components/items/details/pharmacy_details.h"

#include "components/items/item_display.h"
#include "core/localizations.h"
#include "kit/theme/html.h"

QVariantList PharmacyDetails::fields() const
{
    QVariantList fields;
    // A value that is set but empty is dropped like one that is not set.
    const auto add = [&fields](const QString &label, const std::optional<QString> &value) {
        if (value && !value->isEmpty())
            fields << labelledValue(label, *value);
    };

    // An item without drug information is read as a default record, so the lines below need no
    // check of their own.
    const ItemDrugInfo drug = m_item.drugInfo.value_or(ItemDrugInfo{});
    add(valueOf("manufacturing_company"), drug.manufacturingCompany);
    add(valueOfFormat("drug_info_country", {"1"}), drug.country1);
    add(valueOfFormat("drug_company", {"1"}), drug.company1);
    add(valueOfFormat("drug_info_country", {"2"}), drug.country2);
    add(valueOfFormat("drug_company", {"2"}), drug.company2);
    add(valueOf("drug_registration_number"), drug.drugRegistrationNumber);
    add(valueOf("drug_registration_year"), drug.drugRegistrationYear);
    add(valueOf("shape_type"), drug.shapeType);
    add(valueOf("warnings"), drug.warnings);
    add(valueOf("keywords"), drug.keywords);
    return fields;
}

QString PharmacyDetails::description() const
{
    return Html::toStyledText(m_item.description);
}
