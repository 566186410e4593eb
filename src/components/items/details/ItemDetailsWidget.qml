pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Forms
import DodoRAV.Components.Items

// The details of the selected item as a side panel.
FocusScope {
    id: root

    required property ItemDetailsController controller
    property bool hasCloseButton: true
    readonly property var item: controller.item

    component Price: CurrencyWidget {
        anchors.left: parent.left
        anchors.leftMargin: 9
        anchors.verticalCenter: parent.verticalCenter
        currencyId: root.item.currencyId
        currencyTitle: root.item.currencyTitle
        size: 13
    }

    objectName: "itemDetails"
    implicitWidth: 400
    implicitHeight: 300

    CloseButton {
        objectName: "closeDetails"
        visible: root.hasCloseButton
        onClicked: root.controller.dismiss()
    }

    ScrollColumn {
        anchors.fill: parent
        anchors.topMargin: root.hasCloseButton ? 48 : 0
        anchors.bottomMargin: 10
        horizontalPadding: 30
        verticalPadding: 10
        spacing: 16

        RowLayout {
            spacing: 12

            AppText {
                Layout.fillWidth: true
                text: root.item.title
                size: 16
                bold: true
            }

            ItemImageWidget {
                Layout.preferredWidth: 0.1 * root.Window.width
                Layout.preferredHeight: 0.08 * root.Window.height
                pictures: root.controller.pictures
                imageUrl: root.item.imageUrl
                itemId: root.item.id
            }
        }

        AppText {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.item.arabicName
            bold: true
            maximumLineCount: 3
        }

        Surface {
            Layout.fillWidth: true
            implicitHeight: 56
            radius: 10
            elevation: 4

            RowLayout {
                anchors.fill: parent
                anchors.margins: 8
                spacing: 4

                IconButton {
                    objectName: "alternatives"
                    visible: root.controller.isSale
                    text: Strings.valueOf("show_item_alternatives_and_replacements")
                    iconName: "swap_horiz"
                    color: Theme.amber
                    onClicked: root.controller.showAlternatives()
                }

                IconButton {
                    objectName: "lossOfSales"
                    visible: root.controller.isSale
                    text: Strings.valueOf("add_loss_of_sales")
                    iconName: "remove_shopping_cart"
                    color: Theme.amber
                    onClicked: root.controller.showLossOfSales()
                }

                IconButton {
                    objectName: "description"
                    text: Strings.valueOf("item_description")
                    iconName: "info"
                    color: Theme.amber
                    onClicked: root.controller.showDescription()
                }

                IconButton {
                    objectName: "pickingLocation"
                    text: Strings.valueOf("picking_location")
                    iconName: "location_on"
                    color: Theme.amber
                    onClicked: root.controller.showPickingLocations()
                }

                Item {
                    Layout.fillWidth: true
                }

                ToolButtonWidget {
                    objectName: "addToCart"
                    implicitWidth: 64
                    implicitHeight: 40
                    enabled: root.controller.canAdd
                    opacity: enabled ? 1 : 0.5
                    text: Strings.valueOf("add_to_cart")
                    picture: "add-to-cart"
                    size: 24
                    onClicked: root.controller.addToCart()
                }
            }
        }

        GroupedTitleWidget {
            title: Strings.valueOf("item_info")

            POSLandscapeItemInfoWidget {
                label: Strings.valueOf("item_code")
                value: root.item.id
                objectName: "itemCode"
                interactive: true
                onClicked: root.controller.copyCode()
            }

            POSLandscapeItemInfoWidget {
                label: Strings.valueOf("available_qty")
                value: root.item.availability
            }

            POSLandscapeItemInfoWidget {
                label: Strings.valueOf("item_group")
                value: root.item.group
            }

            POSLandscapeItemInfoWidget {
                label: Strings.valueOf("brand")
                value: root.item.brand
            }
        }

        GroupedTitleWidget {
            title: Strings.valueOf("item_price")

            POSLandscapeItemInfoWidget {
                label: Strings.valueOf("selling_price")
                isFilled: true

                Price {
                    objectName: "price"
                    amount: root.item.price
                }
            }

            POSLandscapeItemInfoWidget {
                label: Strings.valueOf("minimum_selling_rate")
                isFilled: true

                Price {
                    objectName: "lowestPrice"
                    amount: root.item.lowestPrice
                }
            }

            POSLandscapeItemInfoWidget {
                label: Strings.valueOf("user_maximum_discount")
                value: root.item.userMaximumDiscount
                Layout.columnSpan: 2
            }
        }

        GroupedTitleWidget {
            title: Strings.valueOf("item_category")

            POSLandscapeItemInfoWidget {
                label: Strings.valueOf("company_gross_profit_code")
                value: root.item.companyGrossProfitCode
            }

            POSLandscapeItemInfoWidget {
                label: Strings.valueOf("branch_gross_profit_code")
                value: root.item.branchGrossProfitCode
            }

            POSLandscapeItemInfoWidget {
                label: Strings.valueOf("company_parts_movement_code")
                value: root.item.companyPartsMovementCode
            }

            POSLandscapeItemInfoWidget {
                label: Strings.valueOf("branch_parts_movement_code")
                value: root.item.branchPartsMovementCode
            }

            POSLandscapeItemInfoWidget {
                label: Strings.valueOf("company_cost_markup_percentage")
                value: root.item.companyMarkupFixed
            }

            POSLandscapeItemInfoWidget {
                label: Strings.valueOf("branch_cost_markup_percentage")
                value: root.item.branchMarkupFixed
            }
        }

        Repeater {
            model: root.controller.drugRows

            RowLayout {
                id: row

                required property var modelData

                spacing: 12

                Repeater {
                    model: row.modelData

                    POSLandscapeItemInfoWidget {
                        required property var modelData

                        label: modelData.label
                        value: modelData.value
                    }
                }
            }
        }
    }
}
