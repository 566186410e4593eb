import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Forms
import DodoRAV.Components.Items

// The details of the selected item as a list over a fixed add button.
ColumnLayout {
    id: root

    required property ItemDetailsController controller
    readonly property var item: controller.item

    objectName: "itemDetails"
    spacing: 8

    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 100
        horizontalPadding: 30

        ItemImageWidget {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: root.Window.width / 4
            Layout.preferredHeight: Math.min(root.Window.width, root.Window.height) / 4
            pictures: root.controller.pictures
            imageUrl: root.item.imageUrl
            itemId: root.item.id
        }

        ItemInfoWidget {
            Layout.fillWidth: true
            label: Strings.valueOf("item_name")
            value: root.item.title

            trailing: IconButton {
                objectName: "alternatives"
                text: Strings.valueOf("show_item_alternatives_and_replacements")
                iconName: "swap_horiz"
                color: Theme.amber
                onClicked: root.controller.showAlternatives()
            }
        }

        ItemInfoWidget {
            Layout.fillWidth: true
            label: Strings.valueOf("item_code")
            value: root.item.id
        }

        ItemInfoWidget {
            Layout.fillWidth: true
            label: Strings.valueOf("item_group")
            value: root.item.group
        }

        ItemInfoWidget {
            Layout.fillWidth: true
            label: Strings.valueOf("brand")
            value: root.item.brand
        }

        ItemInfoWidget {
            Layout.fillWidth: true
            label: Strings.valueOf("rate")

            subtitleContent: CurrencyWidget {
                amount: root.item.price
                currencyId: root.item.currencyId
                currencyTitle: root.item.currencyTitle
            }
        }

        ItemInfoWidget {
            Layout.fillWidth: true
            label: Strings.valueOf("discount")
            value: root.item.maximumDiscount
        }

        ItemInfoWidget {
            Layout.fillWidth: true
            label: Strings.valueOf("minimum_selling_rate")
            value: root.item.minimumSellingRate
        }

        ItemInfoWidget {
            Layout.fillWidth: true
            visible: root.controller.isSale
            label: Strings.valueOf("available_qty")
            value: root.item.availability
        }

        ItemInfoWidget {
            Layout.fillWidth: true
            visible: root.controller.isSale
            label: Strings.valueOf("company_gross_profit_code")
            value: root.item.companyGrossProfitCode
        }

        ItemInfoWidget {
            Layout.fillWidth: true
            visible: root.controller.isSale
            label: Strings.valueOf("company_parts_movement_code")
            value: root.item.companyPartsMovementCode
        }

        ItemInfoWidget {
            Layout.fillWidth: true
            visible: root.controller.isSale
            label: Strings.valueOf("company_cost_markup_percentage")
            value: root.item.companyMarkup
        }

        ItemInfoWidget {
            Layout.fillWidth: true
            visible: root.controller.isSale
            label: Strings.valueOf("branch_gross_profit_code")
            value: root.item.branchGrossProfitCode
        }

        ItemInfoWidget {
            Layout.fillWidth: true
            visible: root.controller.isSale
            label: Strings.valueOf("branch_parts_movement_code")
            value: root.item.branchPartsMovementCode
        }

        ItemInfoWidget {
            Layout.fillWidth: true
            visible: root.controller.isSale
            label: Strings.valueOf("branch_cost_markup_percentage")
            value: root.item.branchMarkup
        }

        AppButton {
            objectName: "lossOfSales"
            Layout.fillWidth: true
            Layout.margins: 14
            minimumWidth: 0
            text: Strings.valueOf("add_loss_of_sales")
            onClicked: root.controller.showLossOfSales()
        }
    }

    AppButton {
        objectName: "addToCart"
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 8
        enabled: root.controller.canAdd
        opacity: enabled ? 1 : 0.5
        text: Strings.valueOf("add_to_cart")
        color: Theme.primary
        onClicked: root.controller.addToCart()
    }
}
