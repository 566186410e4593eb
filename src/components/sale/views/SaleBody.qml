import QtQuick
import DodoRAV.Components.Sale
import DodoRAV.Kit

// A sale screen's body: its child once the sale has loaded, dimmed under the busy indicator while the server works.
Item {
    id: root

    default property alias content: disabler.content
    required property SalesTransactionController sale
    // How far the body fades while the server works: the quotation screen's fades further than a sale's.
    property alias busyOpacity: disabler.disabledOpacity

    WidgetDisabler {
        id: disabler

        anchors.fill: parent
        visible: root.sale.status.isLoaded
        disabled: root.sale.status.isBusy
    }

    CustomLoadingIndicator {
        objectName: "saleBusy"
        anchors.centerIn: parent
        visible: root.sale.status.isLoaded ? root.sale.status.isBusy : !error.visible
    }

    POSErrorWidget {
        id: error

        anchors.fill: parent
        visible: text !== ""
        text: root.sale.status.loadError
    }
}
