import QtQuick
import DodoRAV.Kit
import DodoRAV.Screens.Account

// One feature's live code, with a ring that shows how long it still holds.
AppCard {
    id: root

    required property TOTPCardController controller
    readonly property bool hasCode: controller.currentCode !== ""

    horizontalPadding: 0
    verticalPadding: 8

    CustomListTile {
        focusPolicy: Qt.NoFocus
        title: root.controller.title
        titleLabel.bold: true
        titleLabel.size: 14
        subtitle: root.hasCode ? root.controller.currentCode : Strings.valueOf("totp_settings_incomplete")
        subtitleLabel.objectName: "currentCode"
        subtitleLabel.size: root.hasCode ? 30 : 12
        subtitleLabel.color: root.hasCode ? Theme.primary : Theme.darkGrey
        subtitleLabel.font.letterSpacing: root.hasCode ? 4 : 0
        trailing: ProgressRing {
            visible: root.hasCode
            value: 1 - root.controller.elapsedPercentage
        }
    }
}
