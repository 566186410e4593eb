import QtQuick
import DodoRAV.Components.Cart
import DodoRAV.Kit

// A line's quantity, over its unit when that is not the item's usual one.
Column {
    id: root

    property string quantity
    property string unit

    CartLineWidget {
        objectName: "quantity"
        width: root.width
        text: root.quantity
        bold: true
        fontSizeMode: Text.HorizontalFit
    }

    CartLineWidget {
        width: root.width
        visible: text !== ""
        text: root.unit
        size: 8
        color: Theme.darkGrey
        fontSizeMode: Text.HorizontalFit
    }
}
