import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The standard filled button: rounded ends, amber unless given a colour. While `isLoading` it ignores presses.
Pressable {
    id: root

    property color color: Theme.amber
    property color textColor: Theme.white
    property int fontSize: 14
    property string iconName
    property bool isLoading: false
    property real captionOpacity: 1
    property real elevation: 3
    property real minimumWidth: Window.width > Window.height ? 0.12 * Window.width : Window.width - 55

    implicitWidth: Math.max(minimumWidth, caption.implicitWidth + leftPadding + rightPadding)
    implicitHeight: 46
    horizontalPadding: 16
    radius: Math.min(25, height / 2)
    interactive: !isLoading
    focusRingInset: -3

    background: Surface {
        radius: root.radius
        color: root.enabled ? root.color : Theme.grey
        elevation: root.enabled ? root.elevation : 0
    }

    RowLayout {
        id: caption

        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.availableWidth)
        spacing: 8
        opacity: root.isLoading ? 0 : root.captionOpacity

        Icon {
            visible: name !== ""
            name: root.iconName
            size: 20
            color: root.textColor
        }

        AppText {
            Layout.fillWidth: true
            text: root.text
            size: root.fontSize
            bold: true
            color: root.textColor
            maximumLineCount: 2
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }

    Loader {
        anchors.centerIn: parent
        active: root.isLoading
        sourceComponent: CustomLoadingIndicator {
            isWhite: true
            size: 30
        }
    }
}
