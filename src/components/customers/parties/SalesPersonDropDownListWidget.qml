import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Customers

// Chooses the sales person of the sale. Not `enabled`, it is dimmed.
SalesPersonCard {
    id: root

    required property SalesPersonSelector selector

    function takeFocus() {
        if (field.visible && enabled)
            field.forceActiveFocus();
    }

    AutoCompleteTextFormField {
        id: field

        objectName: "salesPerson"
        visible: options.length > 0
        topPadding: isLabelRaised ? 20 : 12
        bottomPadding: isLabelRaised ? 4 : 12
        label: Strings.valueOf("select") + " " + Strings.valueOf("sales_person")
        underlineWidth: 0
        options: root.selector.names
        text: root.selector.text
        onTextEdited: root.selector.setText(text)
        onSettled: index => root.selector.settle(index)

        suffix: IconButton {
            objectName: "clearSalesPerson"
            visible: root.selector.hasSelection
            text: Strings.valueOf("clear")
            iconName: "close"
            size: 18
            padding: 6
            color: Theme.primary
            endsEditing: false
            onClicked: root.selector.clear()
        }
    }

    AppText {
        Layout.fillWidth: true
        visible: !field.visible
        text: Strings.valueOf("no_sales_persons_found")
        color: Theme.primary
        maximumLineCount: 2
    }
}
