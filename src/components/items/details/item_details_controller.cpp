/*
 * Follows the item that is selected in the item service and offers its values and actions to the
 * view. A change of selection runs followSelection, which copies the item, sets whether the panel
 * is open and tells the view. Closing takes the same path: dismiss clears the selection in the
 * service, and the service's signal does the rest. What the user does with the item is passed on
 * to ItemActions, which must outlive this controller.
 */
#include "components/items/details/item_details_controller.h"

#include "components/items/details/pharmacy_details.h"
#include "components/items/item_actions.h"
#include "core/localizations.h"
#include "core/money.h"
#include "services/items/item_service.h"
#include "services/session/pos_session.h"

namespace {

// Brands and codes share this, so a missing one shows the "na" label instead of a gap.
QString displayValue(const QString &code)
{
    return code.isEmpty() ? valueOf("na") : code;
}

QString percentText(double percent)
{
    return asShortest(percent) + " %";
}

} // namespace

ItemDetailsController::ItemDetailsController(Controller *parent, ItemActions &actions)
    : Controller(parent), m_actions(actions)
{
    // Run once by hand, since an item that was selected before the connection below sends no
    // signal for it.
    followSelection();
    connect(actions.items().get(), &ItemService::selectedItemChanged, this, &ItemDetailsController::followSelection);
}

bool ItemDetailsController::isSale() const
{
    return m_actions.items()->transactionType() == TransactionType::Sales;
}

bool ItemDetailsController::canAdd() const
{
    // addToCart asks this again, so a tap from a view that has not caught up adds nothing.
    return !m_actions.isOutOfStock(m_result.item);
}

QVariantMap ItemDetailsController::item() const
{
    const POSItem &item = m_result.item;
    const POSProfileData &profile = m_actions.session().profileData();
    // Offline the view gets an empty image address, so it has nothing to load.
    const bool isOnline = m_actions.session().currentTransaction()->isOnline;
    // Built anew at each read from the item, the profile and the transaction, but the view reads
    // again only after changed. The markups go out in two forms: 12.5 as 12.5 and as 12.50.
    return {
        {"id", item.id},
        {"title", item.title},
        {"arabicName", item.drugInfo ? item.drugInfo->arabicName.value_or(QString()) : QString()},
        {"imageUrl", isOnline ? item.imageUrl.value_or(QString()) : QString()},
        {"group", item.itemGroup.title},
        {"brand", displayValue(item.brand.value_or(QString()))},
        {"availability", inStockText(item)},
        {"currencyId", profile.currency.id},
        {"currencyTitle", profile.currency.title},
        {"price", item.price()},
        {"lowestPrice", item.computeMaxDiscount(profile.maximumItemDiscountPercentage)},
        {"minimumSellingRate", asShortest(item.minimumSellingRate)},
        {"userMaximumDiscount", percentText(profile.maximumItemDiscountPercentage)},
        {"maximumDiscount", percentText(item.maxAllowedDiscountPercent)},
        {"companyGrossProfitCode", displayValue(item.companyGrossProfitCode)},
        {"companyPartsMovementCode", displayValue(item.companyPartsMovementCode)},
        {"companyMarkup", asShortest(item.companyCostMarkupPercentage)},
        {"companyMarkupFixed", asFixed(item.companyCostMarkupPercentage)},
        {"branchGrossProfitCode", displayValue(item.warehouseGrossProfitCode)},
        {"branchPartsMovementCode", displayValue(item.warehousePartsMovementCode)},
        {"branchMarkup", asShortest(item.warehouseCostMarkupPercentage)},
        {"branchMarkupFixed", asFixed(item.warehouseCostMarkupPercentage)},
    };
}

QVariantList ItemDetailsController::drugRows() const
{
    using Field = std::pair<QString, std::optional<QString>>;
    QVariantList rows;
    // Fields without a value are dropped, and so is a row that has none left. A shape type without
    // a manufacturing type still makes a row of one entry. A value that is present but empty
    // counts as a value.
    const auto addRow = [&rows](std::initializer_list<Field> fields) {
        QVariantList row;
        for (const auto &[label, value] : fields) {
            if (value)
                row << labelledValue(label, *value);
        }
        // The QVariant keeps the row together. Appending the bare list would add its entries to
        // rows one by one and flatten the table.
        if (!row.isEmpty())
            rows << QVariant(row);
    };

    // An item without drug info gets a default record, so the rows below need no check of their
    // own.
    const ItemDrugInfo drug = m_result.item.drugInfo.value_or(ItemDrugInfo{});
    addRow({{valueOf("contracting_classification"), drug.contractingClassification},
            {valueOf("contracting_block_classification"), drug.contractingBlockClassification}});
    addRow({{valueOf("manufacturing_type"), drug.manufacturingType}, {valueOf("shape_type"), drug.shapeType}});
    addRow({{valueOf("generic_name"), drug.genericName}});
    return rows;
}

RemotePictures *ItemDetailsController::pictures() const
{
    return m_actions.pictures();
}

void ItemDetailsController::dismiss()
{
    // m_isOpen is left alone here, since followSelection sets it from the service and the two then
    // cannot disagree.
    m_actions.items()->selectItem(std::nullopt);
}

void ItemDetailsController::addToCart()
{
    // m_result keeps the last item after closing, so without the check of m_isOpen a second tap
    // would add it again.
    if (!m_isOpen || !canAdd())
        return;
    // First, since the new line may open its editor in this panel's place.
    dismiss();
    // m_result still holds the item, because followSelection does not clear it. The task is
    // started on m_actions, not on this panel, which has just been dismissed.
    m_actions.start(m_actions.add(m_result));
}

void ItemDetailsController::copyCode() const
{
    m_actions.copyCode(m_result.item);
}

void ItemDetailsController::showAlternatives()
{
    // A dialog of its own makes way; a panel of the screen stays.
    if (!parent())
        dismiss();
    m_actions.showAlternatives(m_result.item);
}

void ItemDetailsController::showDescription()
{
    // Started, not awaited, so the call from the view returns while the dialog is still open.
    start(m_actions.session().navigator().showDialog(
        {"PharmacyDetailsWidget", makeController<PharmacyDetails>(m_result.item)}));
}

void ItemDetailsController::showLossOfSales()
{
    m_actions.showLossOfSales(m_result.item);
}

void ItemDetailsController::showPickingLocations()
{
    m_actions.showPickingLocations(m_result.item);
}

void ItemDetailsController::followSelection()
{
    const auto &selected = m_actions.items()->selectedItem();
    // With nothing selected the old item stays, so the view keeps its values while it closes, and
    // addToCart and showAlternatives can use the item after dismiss.
    if (selected)
        m_result = *selected;
    // Set before the signals, so that a listener already reads the new state.
    m_isOpen = selected.has_value();
    emit changed();
    // dismissed follows changed, and comes whenever nothing is selected, also if the panel was not
    // open before.
    if (!m_isOpen)
        emit dismissed();
}
