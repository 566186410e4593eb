pragma ComponentBehavior: Bound

import QtQuick
import DodoRAV.Components.Orders

// Orders to pick from.
DocumentListView {
    id: root

    required property OrderList list
    property bool canStop: false

    documents: list

    delegate: OrderCardWidget {
        required property int index

        width: root.width
        canStop: root.canStop
        onClicked: root.list.pick(index)
        onStopClicked: root.list.stop(index)
    }
}
