import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Items

Rectangle {
    implicitHeight: 40
    color: Theme.lightGrey
    radius: 6

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 56
        spacing: 8

        ItemCell {
            text: Strings.valueOf("item_name")
            isHeading: true
        }

        ItemCell {
            text: Strings.valueOf("unit_price")
            isHeading: true
            horizontalAlignment: Text.AlignHCenter
        }

        ItemCell {
            text: Strings.valueOf("available_qty")
            isHeading: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
