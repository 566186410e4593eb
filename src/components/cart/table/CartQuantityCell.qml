import QtQuick
import DodoRAV.Components.Cart
import DodoRAV.Kit

// A line's quantity, over its unit when that is not the item's usual one.
Column {
    id: root

    property string quantity
    property string unit
    property int size: 14
    property int unitSize: 10
    property int minimumSize: 9

    CartLineWidget {
        objectName: "quantity"
        width: root.width
        text: root.quantity
        size: root.size
        minimumPixelSize: root.minimumSize
        bold: true
        fontSizeMode: Text.HorizontalFit
    }

    CartLineWidget {
        width: root.width
        visible: text !== ""
        text: root.unit
        size: root.unitSize
        minimumPixelSize: root.minimumSize
        color: Theme.darkGrey
        fontSizeMode: Text.HorizontalFit
    }
}
