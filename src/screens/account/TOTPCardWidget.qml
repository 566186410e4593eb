import QtQuick
import QtQuick.Shapes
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
        trailing: Shape {
            width: 30
            height: 30
            visible: root.hasCode
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                strokeWidth: 4
                strokeColor: Theme.primary
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap

                PathAngleArc {
                    centerX: 15
                    centerY: 15
                    radiusX: 13
                    radiusY: 13
                    startAngle: -90
                    sweepAngle: 360 * (1 - root.controller.elapsedPercentage)
                }
            }
        }
    }
}
