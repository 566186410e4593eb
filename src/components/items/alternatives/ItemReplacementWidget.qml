import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Items

AdaptiveDialog {
    id: root

    required property ItemAlternativesController controller

    dialogWidth: Math.max(width / 2, 680)
    sheetHeight: height - 100
    padding: 12
    spacing: 12

    RowLayout {
        spacing: 1

        PageTab {
            objectName: "alternativesTab"
            text: Strings.valueOf("select_alternative")
            isSelected: root.controller.type === ItemAlternativesController.Alternative
            onClicked: root.controller.showType(ItemAlternativesController.Alternative)
        }

        PageTab {
            objectName: "equivalentsTab"
            text: Strings.valueOf("select_equivalent")
            isSelected: root.controller.type === ItemAlternativesController.Equivalent
            onClicked: root.controller.showType(ItemAlternativesController.Equivalent)
        }
    }

    ItemAlternativesWidget {
        controller: root.controller
        isLandscape: root.isLandscape
    }

    AppButton {
        objectName: "close"
        Layout.alignment: Qt.AlignHCenter
        minimumWidth: 200
        text: Strings.valueOf("close")
        color: Theme.primary
        onClicked: root.controller.close()
    }
}
