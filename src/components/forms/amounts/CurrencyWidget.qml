import QtQuick
import DodoRAV.Components.Forms
import DodoRAV.Kit

// An amount with its currency's symbol or title; without an amount, the currency alone.
Row {
    id: root

    property real amount: NaN
    property string currencyId
    property string currencyTitle
    property color color: Theme.darkText
    property int size: 14
    property bool bold: true
    readonly property string text: CurrencyConfig.textOf(amount, currencyId, currencyTitle)

    spacing: 4

    AppText {
        anchors.verticalCenter: parent.verticalCenter
        visible: text !== ""
        text: root.text
        size: root.size
        bold: root.bold
        color: root.color
    }

    Picture {
        objectName: "currencySymbol"
        anchors.verticalCenter: parent.verticalCenter
        visible: name !== ""
        name: CurrencyConfig.pictureOf(root.currencyId)
        size: 16
        tint: root.color
        Accessible.role: Accessible.Graphic
        Accessible.name: root.currencyTitle
    }
}
