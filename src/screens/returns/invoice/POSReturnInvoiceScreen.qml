import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Kit
import DodoRAV.Screens.Returns

// The page on which the goods of one invoice are taken back.
AppDirectionalScaffold {
    id: root

    required property POSReturnInvoiceController controller

    backgroundColor: Theme.pageGrey

    appBar: CustomAppBar {
        title: root.controller.invoice.number
    }

    bottomBar: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 64
        visible: !root.isLandscape && root.controller.isLoaded
        color: Theme.white

        ReturnActions {
            anchors.fill: parent
            anchors.margins: 12
            controller: root.controller
            hasCloseButton: true
        }
    }

    CartLineSheetOpener {
        controller: root.controller.cart.editor
        enabled: !root.isLandscape
    }

    Loader {
        anchors.fill: parent
        active: root.controller.isLoaded
        sourceComponent: root.isLandscape ? landscape : portrait
    }

    // qmllint disable unqualified
    Component {
        id: landscape

        POSLandscapeReturnInvoiceScreen {
            controller: root.controller
        }
    }

    Component {
        id: portrait

        POSPortraitReturnInvoiceScreen {
            controller: root.controller
        }
    }
    // qmllint enable unqualified

    RefreshableColumn {
        anchors.fill: parent
        visible: !root.controller.isLoaded && !root.controller.isLoading
        padding: 24
        stretches: true
        onRefreshRequested: root.controller.reload()

        POSErrorWidget {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: root.controller.errorText
        }
    }

    CustomLoadingIndicator {
        anchors.centerIn: parent
        visible: (!root.controller.isLoaded && root.controller.isLoading) || root.controller.isPickSlipLoading
    }
}
