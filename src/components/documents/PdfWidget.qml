import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Documents

// A PDF document of the server while it loads, when it is there, and when it could not be had.
FocusScope {
    id: root

    required property PdfWidgetController controller

    focus: true

    CustomLoadingIndicator {
        objectName: "pdfLoading"
        anchors.centerIn: parent
        visible: root.controller.isLoading
    }

    PdfPages {
        anchors.fill: parent
        visible: pageRatios.length > 0
        focus: visible
        file: root.controller.file
        pageRatios: root.controller.pageRatios
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.Window.height / 5
        width: parent.width - 40
        visible: root.controller.hasFailed
        spacing: 12

        AppText {
            objectName: "pdfError"
            Layout.fillWidth: true
            text: root.controller.errorMessage
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }

        IconButton {
            objectName: "reloadPdf"
            Layout.alignment: Qt.AlignHCenter
            focus: visible
            text: Strings.valueOf("try_again")
            iconName: "refresh"
            size: 48
            color: Theme.primary
            onClicked: root.controller.load()
        }
    }
}
