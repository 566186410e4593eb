import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The tile of one payment method.
Pressable {
    id: root

    required property string title
    required property string picture
    required property string amountText
    required property bool selected
    property bool showAmounts: false

    objectName: "paymentMethod"
    text: title
    implicitWidth: Math.max(96, implicitContentWidth + 24)
    implicitHeight: showAmounts ? 66 : 54
    horizontalPadding: 12
    verticalPadding: 8
    radius: 10
    focusRingInset: -3
    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    background: Surface {
        radius: root.radius
        elevation: 1
        border.color: Theme.amber
        border.width: root.selected ? 2 : 0
    }

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.alignment: Qt.AlignCenter
            spacing: 10

            AppText {
                text: root.title
                size: 13
                bold: true
                Accessible.ignored: true
            }

            Picture {
                name: root.picture
                size: 28
            }
        }

        AppText {
            Layout.alignment: Qt.AlignCenter
            visible: root.showAmounts && text !== ""
            text: root.amountText
            size: 12
            color: Theme.darkGrey
        }
    }
}
