import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.Account

// The code generator: a card for each feature that the user supervises.
AppDirectionalScaffold {
    id: root

    required property TOTPListController controller

    backgroundColor: Theme.pageGrey
    appBar: CustomAppBar {
        title: Strings.valueOf("code_generator")
    }

    ScrollColumn {
        anchors.fill: parent
        focus: true
        verticalPadding: 16
        horizontalPadding: Math.max(16, (width - 600) / 2)
        spacing: 12

        Repeater {
            id: cards

            model: root.controller.cards

            TOTPCardWidget {
                required property TOTPCardController modelData

                objectName: "codeCard"
                Layout.margins: 0
                controller: modelData
            }
        }
    }

    AppText {
        anchors.centerIn: parent
        width: parent.width - 40
        visible: cards.count === 0
        text: root.controller.emptyText
        horizontalAlignment: Text.AlignHCenter
    }
}
