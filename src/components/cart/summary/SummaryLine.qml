import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Components.Forms
import DodoRAV.Kit

// One of a cart's totals: its label, and the amount at the end.
Rectangle {
    id: root

    required property PricingSummaryController controller
    property alias title: label.text
    property alias amount: figure.amount
    property bool isPrimary: true
    property int size: 14
    property color labelColor: Theme.grey
    property color amountColor: Theme.darkText
    readonly property alias text: figure.text

    implicitHeight: size + 18
    radius: 6
    color: "transparent"
    Layout.fillWidth: true

    AppText {
        id: label

        anchors.left: parent.left
        anchors.right: figure.left
        anchors.margins: 8
        anchors.verticalCenter: parent.verticalCenter
        bold: root.isPrimary
        color: root.labelColor
        maximumLineCount: 1
    }

    CurrencyWidget {
        id: figure

        anchors.right: parent.right
        anchors.margins: 8
        anchors.verticalCenter: parent.verticalCenter
        currencyId: root.controller.currencyId
        currencyTitle: root.controller.currencyTitle
        size: root.size
        bold: root.isPrimary
        color: root.amountColor
    }
}
