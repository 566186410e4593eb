import QtQuick
import DodoRAV.Kit
import DodoRAV.Screens.Sales

// The sales and returns page. Turning the window builds the other layout over the same sale.
ViewFrame {
    id: root

    required property SalesScreenController controller
    // The page's own size arrives one side at a time, which would build both layouts.
    readonly property string layoutFile: Window.width === 0 ? "" : Window.width > Window.height ? "LandscapeSalesWidget.qml" : "PortraitSalesWidget.qml"

    onLayoutFileChanged: layout.setSource(layoutFile, {
        controller: controller
    })

    Loader {
        id: layout

        anchors.fill: parent
        focus: true
    }
}
