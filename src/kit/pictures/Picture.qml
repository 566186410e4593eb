import QtQuick
import DodoRAV.Kit

// One of our SVG pictures, named without folder and extension, drawn sharp at any size and optionally in one colour.
Item {
    id: root

    property string name
    // The width; the height follows the picture's proportions.
    property real size: naturalSize.width
    property color tint: "transparent"
    property alias fillMode: image.fillMode
    property alias mirror: image.mirror
    readonly property size naturalSize: Pictures.sizeOf(name)

    implicitWidth: size
    implicitHeight: naturalSize.width > 0 ? size * naturalSize.height / naturalSize.width : 0

    Image {
        id: image

        anchors.fill: parent
        source: root.name && width > 0 && height > 0 ? Pictures.urlOf(root.name, root.tint) : ""
        sourceSize.width: Math.ceil(width)
        sourceSize.height: Math.ceil(height)
        fillMode: Image.PreserveAspectFit
    }
}
