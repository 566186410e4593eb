import QtQuick
import QtQuick.Shapes
import DodoRAV.Kit

// A ring that is drawn clockwise as far as its value, from 0 to 1.
Item {
    id: root

    property real value: 0
    property real size: 30
    property real thickness: 4

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        anchors.fill: parent
        radius: root.size / 2
        color: "transparent"
        border.color: Theme.lightGrey
        border.width: root.thickness
    }

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeWidth: root.thickness
            strokeColor: Theme.primary
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                centerX: root.size / 2
                centerY: centerX
                radiusX: (root.size - root.thickness) / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * root.value
            }
        }
    }
}
