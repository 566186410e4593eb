pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import DodoRAV.Kit

// The pages of a PDF file one under the other, to pan and to zoom by pinch, Ctrl and the wheel, keys or buttons.
Rectangle {
    id: root

    required property url file
    // Each page's height over its width.
    required property list<real> pageRatios
    property real zoom: 1
    readonly property real zoomStep: 1.25
    readonly property real gap: 12 * zoom
    readonly property real pageWidth: Math.min(width - 24, 820) * zoom

    // The middle of the view stays where it is.
    function zoomBy(factor: real) {
        const across = (view.contentX + view.width / 2) / view.contentWidth;
        const down = (view.contentY + view.height / 2) / view.contentHeight;
        zoom = Math.max(0.4, Math.min(5, zoom * factor));
        pages.forceLayout();
        panTo(across * view.contentWidth - view.width / 2, down * view.contentHeight - view.height / 2);
    }

    function panTo(x: real, y: real) {
        view.contentX = Math.max(0, Math.min(x, view.contentWidth - view.width));
        view.contentY = Math.max(0, Math.min(y, view.contentHeight - view.height));
    }

    color: Theme.lightGrey
    activeFocusOnTab: true
    Accessible.role: Accessible.Document
    Keys.onPressed: event => {
        const zooms = {
            [Qt.Key_Plus]: zoomStep,
            [Qt.Key_Equal]: zoomStep,
            [Qt.Key_Minus]: 1 / zoomStep
        };
        const moves = {
            [Qt.Key_Left]: [-40, 0],
            [Qt.Key_Right]: [40, 0],
            [Qt.Key_Up]: [0, -40],
            [Qt.Key_Down]: [0, 40],
            [Qt.Key_PageUp]: [0, -height],
            [Qt.Key_PageDown]: [0, height],
            [Qt.Key_Home]: [0, -view.contentHeight],
            [Qt.Key_End]: [0, view.contentHeight]
        };
        event.accepted = event.key in zooms || event.key in moves;
        if (event.key in zooms)
            zoomBy(zooms[event.key]);
        else if (event.accepted)
            panTo(view.contentX + moves[event.key][0], view.contentY + moves[event.key][1]);
    }

    Flickable {
        id: view

        anchors.fill: parent
        contentWidth: Math.max(width, root.pageWidth + 2 * root.gap)
        contentHeight: pages.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: AppScrollBar {}
        ScrollBar.horizontal: AppScrollBar {}

        WheelHandler {
            acceptedModifiers: Qt.ControlModifier
            onWheel: event => root.zoomBy(Math.pow(root.zoomStep, event.angleDelta.y / 120))
        }

        PinchHandler {
            property real startZoom

            target: null
            onActiveChanged: startZoom = root.zoom
            onActiveScaleChanged: {
                if (active)
                    root.zoomBy(startZoom * activeScale / root.zoom);
            }
        }

        Column {
            id: pages

            x: (view.contentWidth - width) / 2
            padding: root.gap
            spacing: root.gap

            Repeater {
                model: root.pageRatios.length

                Rectangle {
                    id: page

                    required property int index
                    readonly property real ratio: root.pageRatios[index] ?? 0
                    // A long report would not fit into memory as pictures.
                    readonly property bool isNear: y + height > view.contentY - view.height && y < view.contentY + 2 * view.height

                    objectName: "pdfPage"
                    width: root.pageWidth
                    height: width * ratio
                    color: Theme.white

                    Image {
                        // In steps, so that a pinch or a resize does not render the page again at every move.
                        readonly property int pixels: Math.min(3000, 400 * Math.ceil(width * Screen.devicePixelRatio / 200))

                        objectName: "pdfPicture"
                        anchors.fill: parent
                        source: page.isNear && page.y > 0 ? root.file : ""
                        currentFrame: page.index
                        sourceSize.width: pixels
                        sourceSize.height: pixels * page.ratio
                        asynchronous: true
                        cache: false
                        mipmap: true
                    }
                }
            }
        }
    }

    Surface {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: zoomButtons.width
        height: zoomButtons.height
        radius: height / 2
        border.color: Theme.divider

        Row {
            id: zoomButtons

            IconButton {
                objectName: "zoomOut"
                text: Strings.valueOf("zoom_out")
                iconName: "zoom_out"
                onClicked: root.zoomBy(1 / root.zoomStep)
            }

            IconButton {
                objectName: "zoomIn"
                text: Strings.valueOf("zoom_in")
                iconName: "zoom_in"
                onClicked: root.zoomBy(root.zoomStep)
            }
        }
    }
}
