pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Forms
import DodoRAV.Components.Items

AdaptiveDialog {
    id: root

    required property ItemVariantsCubit controller

    dialogHeight: 0.8 * height
    sheetHeight: 0.8 * height
    padding: 16
    spacing: 16

    VariantChoiceField {
        objectName: "template"
        title: Strings.valueOf("template")
        iconName: "apps"
        text: root.controller.templateText
        options: root.controller.templateTitles
        onEdited: text => root.controller.editTemplateText(text)
        onSettled: index => root.controller.updateSelectedTemplate(index)
        onCleared: root.controller.clearSelectedTemplate()
    }

    AppText {
        Layout.fillWidth: true
        visible: root.controller.hasTemplate && root.controller.attributes.count === 0
        text: Strings.valueOf("no_attributes_available")
        size: 12
        color: Theme.primary
    }

    Flow {
        Layout.fillWidth: true
        visible: root.controller.attributes.count > 0
        spacing: 12

        Repeater {
            model: root.controller.attributes

            VariantChoiceField {
                required property int index
                required property string name
                required property string value
                required property var values

                objectName: "attribute"
                width: (root.isLandscape ? 0.2 : 0.3) * root.width
                title: name
                iconName: "data_object"
                text: value
                options: values
                onEdited: text => root.controller.editFilterValue(index, text)
                onSettled: root.controller.applyFilters()
                onCleared: root.controller.removeFilterValue(index)
            }
        }
    }

    PagedListView {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: 120
        spacing: 8
        paging: root.controller.variants
        emptyText: root.controller.hasTemplate ? Strings.valueOf("no_items") : Strings.valueOf("no_template_selected")

        delegate: SelectableCard {
            id: card

            required property int index
            required property string title
            required property real price
            required property string availability
            required property string quantity
            required property bool isSelected

            objectName: "variant"
            width: list.width
            text: title
            isTicked: isSelected
            onClicked: root.controller.toggleItem(index)

            CardField {
                label: Strings.valueOf("item_name")
                value: card.title
            }

            CardField {
                label: Strings.valueOf("unit_price")

                CurrencyWidget {
                    Layout.leftMargin: 5
                    Layout.rightMargin: 5
                    amount: card.price
                    currencyId: root.controller.currencyId
                    currencyTitle: root.controller.currencyTitle
                    size: 13
                }
            }

            CardField {
                label: Strings.valueOf("available_qty")
                value: root.isLandscape ? card.availability : card.quantity
            }
        }
    }

    AppButton {
        objectName: "save"
        Layout.alignment: Qt.AlignHCenter
        visible: root.controller.hasSelection
        text: Strings.valueOf("save")
        color: Theme.primary
        onClicked: root.controller.accept()
    }
}
