import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Kit

// The line editor as a sheet, whose Save button stays in view.
AppBottomSheet {
    id: root

    required property CartLineSheetController controller
    readonly property CartLineDetailsController editor: controller.editor

    sheetHeight: height - 100
    Accessible.name: editor.facts.title
    Component.onCompleted: tracking.missingField?.forceActiveFocus(Qt.OtherFocusReason)

    ScrollColumn {
        // The sheet opens at its top, with the picture and the name in view, even when the field that it gives the
        // keyboard lies further down. Later the focused field is brought into view as usual.
        property bool isOpening: true

        objectName: "lineEditor"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 100
        horizontalPadding: 30
        spacing: 8
        onFocusedItemChanged: {
            if (isOpening && root.activeFocus) {
                isOpening = false;
                scrollTo(0);
            }
        }

        ItemImageWidget {
            objectName: "linePicture"
            Layout.preferredWidth: root.width / 4
            Layout.preferredHeight: root.height / 5
            pictures: root.editor.pictures
            imageUrl: root.editor.facts.imageUrl
            itemId: root.editor.facts.itemCode
            loadImage: root.editor.isOnline
        }

        LineNameRow {
            controller: root.editor
            iconSize: 28
        }

        LineFact {
            label: Strings.valueOf("item_code")
            value: root.editor.facts.itemCode
        }

        LineFact {
            label: Strings.valueOf("item_group")
            value: root.editor.facts.itemGroup
        }

        LineFact {
            label: Strings.valueOf("available_qty")
            value: root.editor.facts.stock
        }

        POSQuantityWidget {
            entry: root.editor.quantity
        }

        POSRateInputWidget {
            controller: root.editor
            readOnlyLabel: Strings.valueOf("rate")
        }

        LineDiscountInput {
            controller: root.editor
        }

        UomWidget {
            Layout.fillWidth: false
            Layout.preferredWidth: root.width / 3
            controller: root.editor
        }

        LineTrackingFields {
            id: tracking

            entry: root.editor.tracking
            stackedWidth: root.width / 3
        }

        LineFact {
            Layout.topMargin: 20
            visible: value !== ""
            label: Strings.valueOf("returned_line_id")
            value: root.editor.facts.returnedLineId
        }
    }

    LineSaveButton {
        Layout.margins: 16
        Layout.bottomMargin: 6
        controller: root.editor
    }
}
