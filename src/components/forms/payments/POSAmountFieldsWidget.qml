import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Forms
import DodoRAV.Kit

// The amount paid by the selected method, beside what then remains.
RowLayout {
    id: root

    required property PaymentAmountFields fields
    // The paid field takes the keyboard when it appears.
    property bool autofocus: Window.width > Window.height

    function takeFocus() {
        paid.forceActiveFocus();
        paid.selectAll();
    }

    function takeFocusIfWanted() {
        if (visible && autofocus)
            takeFocus();
    }

    visible: fields.isShown
    spacing: 10
    onVisibleChanged: takeFocusIfWanted()
    Component.onCompleted: takeFocusIfWanted()

    Connections {
        target: root.fields

        function onFocusRequested() {
            root.takeFocus();
        }
    }

    component BoxedAmount: AmountTextField {
        id: field

        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        inset: 12
        font.pixelSize: 16
        font.weight: Font.Bold

        background: Item {
            FieldBox {
                width: field.width
                height: field.height - field.footHeight
                isFocused: field.activeFocus
                hasError: field.hasError
            }
        }
    }

    BoxedAmount {
        id: paid

        objectName: "amountPaid"
        label: Strings.valueOf("amount_paid")
        text: root.fields.paidText
        errorText: root.fields.errorText
        // Later, since the field places its cursor after this signal.
        onReleased: Qt.callLater(selectAll) // qmllint disable
        onTextEdited: root.fields.edit(text)

        validator: RegularExpressionValidator {
            regularExpression: /[0-9.]*/
        }
    }

    BoxedAmount {
        objectName: "remaining"
        label: Strings.valueOf("remaining")
        text: root.fields.remainingText
        enabled: false
    }
}
