import QtQuick
import DodoRAV.Components.Cart
import DodoRAV.Components.Forms
import DodoRAV.Kit

// An amount in the middle of a cell, scaled down where the cell is too narrow for it.
Item {
    id: root

    required property CartController controller
    property alias amount: figure.amount
    property alias bold: figure.bold
    property bool isStruck: false
    readonly property alias text: figure.text

    visible: width > 0

    CurrencyWidget {
        id: figure

        anchors.centerIn: parent
        scale: Math.min(1, Math.max(0, root.width - 6) / Math.max(1, width))
        currencyId: root.controller.currencyId
        currencyTitle: root.controller.currencyTitle
        size: 13
        color: root.isStruck ? Theme.darkGrey : Theme.darkText
    }

    Rectangle {
        anchors.centerIn: parent
        width: figure.width * figure.scale
        height: 1
        visible: root.isStruck
        color: Theme.darkGrey
    }
}
