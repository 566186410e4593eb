import QtQuick
import DodoRAV.Kit

// A page with a file for each layout. Turning the window builds the other layout over the same controller.
ViewFrame {
    id: root

    required property url landscapeFile
    required property url portraitFile
    required property QtObject layoutController
    // The page's own size arrives one side at a time, which would build both layouts.
    readonly property url layoutFile: Window.width === 0 ? "" : Window.width > Window.height ? landscapeFile : portraitFile

    onLayoutFileChanged: layout.setSource(layoutFile, {
        controller: layoutController
    })

    Loader {
        id: layout

        anchors.fill: parent
        focus: true
    }
}
