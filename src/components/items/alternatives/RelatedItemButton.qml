import QtQuick
import DodoRAV.Kit

// An action on a related item: a captioned button in landscape, and its icon alone in portrait.
AppButton {
    id: root

    property bool isLandscape
    property string symbol

    implicitWidth: isLandscape ? 76 : 32
    implicitHeight: 32
    horizontalPadding: 4
    fontSize: 10
    elevation: 0
    captionOpacity: isLandscape ? 1 : 0
    opacity: enabled ? 1 : 0.5

    Icon {
        anchors.centerIn: parent
        visible: !root.isLandscape
        name: root.symbol
        size: 18
        color: root.textColor
    }
}
