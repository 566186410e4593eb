pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The toast, the banners and the snackbar, above every view. Only the snackbar takes a click.
Item {
    id: root

    required property ToastController controller
    readonly property bool isLandscape: width > height

    anchors.fill: parent
    z: 10
    LayoutMirroring.enabled: Strings.rtl
    LayoutMirroring.childrenInherit: true

    PointHandler {
        enabled: root.controller.banners.count > 0
        onActiveChanged: {
            if (active)
                root.controller.closeBanners();
        }
    }

    Repeater {
        model: root.controller.banners

        Notice {
            id: banner

            required property string text
            required property int distance
            required property bool isShown
            required property bool isSuccess
            required property bool isError

            objectName: "banner"
            x: (root.width - width) / 2
            y: distance
            width: root.isLandscape ? Math.max(0.2 * root.width, 240) : root.width - 120
            height: 56
            radius: 30
            shown: isShown
            color: isSuccess ? Theme.green : isError ? Theme.red : Theme.grey
            Accessible.name: text

            Picture {
                id: mark

                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                name: banner.isSuccess ? "success_toast_icon" : "error_toast_icon"
            }

            AppText {
                anchors.left: mark.right
                anchors.right: parent.right
                anchors.margins: 15
                height: parent.height
                text: banner.text
                size: 12
                minimumPixelSize: 10
                fontSizeMode: Text.Fit
                bold: true
                color: Theme.white
                maximumLineCount: 3
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Notice {
        objectName: "snackbar"
        x: (root.width - width) / 2
        y: 10
        width: Math.min(root.width - 20, 560)
        height: snackbarTexts.implicitHeight + 28
        radius: 12
        shown: root.controller.isSnackbarShown
        color: Theme.darkText
        Accessible.name: root.controller.snackbarTitle

        MouseArea {
            anchors.fill: parent
            onClicked: root.controller.closeSnackbar()
        }

        ColumnLayout {
            id: snackbarTexts

            x: 16
            y: 14
            width: parent.width - 32
            spacing: 4

            AppText {
                Layout.fillWidth: true
                text: root.controller.snackbarTitle
                bold: true
                color: Theme.white
            }

            AppText {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.controller.snackbarMessage
                size: 13
                color: Theme.lightGrey
                maximumLineCount: 6
            }
        }
    }

    Notice {
        objectName: "toast"
        x: Math.round((root.width - width) / 2)
        y: Math.round(0.9 * (root.height - height))
        width: toastText.width + 28
        height: toastText.height + 12
        radius: 8
        shown: root.controller.isToastShown
        color: Theme.barrier
        Accessible.name: root.controller.toast

        RowLayout {
            id: toastText

            x: 14
            y: 5

            AppText {
                Layout.maximumWidth: root.width - 60
                text: root.controller.toast
                color: Theme.white
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
