import QtQuick
import DodoRAV.Components.Sale
import DodoRAV.Components.Scanner
import DodoRAV.Kit

// A page with a file for each layout. Turning the window builds the other layout over the same controller.
ViewFrame {
    id: root

    required property url landscapeFile
    required property url portraitFile
    required property QtObject layoutController
    required property SalesTransactionController sale
    property bool listensToScanner: true
    // The page's own size arrives one side at a time, which would build both layouts.
    readonly property url layoutFile: Window.width === 0 ? "" : Window.width > Window.height ? landscapeFile : portraitFile

    ViewStack.isBuilding: layout.status === Loader.Null || layout.status === Loader.Loading

    onLayoutFileChanged: layout.setSource(layoutFile, {
        controller: layoutController
    })

    // A scan reaches the sale while the layout is still being built, and is never typed into one of its fields.
    Item {
        visible: root.listensToScanner

        ScannerListener {
            controller: root.sale.itemList.scanner
        }
    }

    Loader {
        id: layout

        anchors.fill: parent
        focus: true
        // There is so much of the first layout that it is built a little between frames, out of sight and out of the
        // keyboard's reach: what a part of it does with the focus must wait for the whole. Turning the window replaces
        // it at once, so that the page never stands empty.
        asynchronous: item === null
        visible: status === Loader.Ready
        enabled: status === Loader.Ready
    }
}
