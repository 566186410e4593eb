pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Forms
import DodoRAV.Kit

// The payment methods as tiles: wrapped in landscape, and in one scrolling row in portrait.
ColumnLayout {
    id: root

    required property PaymentMethodSelector selector
    property string title
    property bool showAmounts: false
    // Of the tile area in landscape, which is no higher than its tiles need.
    property real maximumAreaHeight: 0.35 * Window.height
    readonly property bool isLandscape: Window.width > Window.height

    // In landscape only; the first of the two taps has selected the tile.
    signal doubleTapped

    spacing: 4

    AppText {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.title
        size: root.isLandscape ? 16 : 14
        bold: true
    }

    ScrollColumn {
        Layout.fillWidth: true
        Layout.maximumHeight: root.maximumAreaHeight
        visible: root.isLandscape
        padding: 4

        Flow {
            Layout.fillWidth: true
            spacing: 10

            Repeater {
                model: root.isLandscape ? root.selector.methods : null

                PaymentMethodWidget {
                    required property int index

                    showAmounts: root.showAmounts
                    onClicked: root.selector.select(index)
                    onDoubleClicked: root.doubleTapped()
                }
            }
        }
    }

    AppListView {
        Layout.fillWidth: true
        implicitHeight: root.showAmounts ? 78 : 66
        visible: !root.isLandscape
        orientation: ListView.Horizontal
        spacing: 10
        leftMargin: 4
        rightMargin: 4
        model: root.isLandscape ? null : root.selector.methods

        delegate: PaymentMethodWidget {
            required property int index

            showAmounts: root.showAmounts
            transform: Translate {
                y: 5
            }
            onClicked: root.selector.select(index)
        }
    }
}
