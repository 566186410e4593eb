import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The coloured bar of a module's card, with an arrow when it leads somewhere.
Pressable {
    id: root

    property string picture

    implicitHeight: 50
    horizontalPadding: 14

    // Cut off at the bottom, so that only the upper corners are round.
    background: Item {
        clip: true

        Rectangle {
            width: root.width
            height: root.height + root.radius
            radius: root.radius

            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    position: 0
                    color: root.mirrored ? Theme.amber : Theme.primary
                }

                GradientStop {
                    position: 1
                    color: root.mirrored ? Theme.primary : Theme.amber
                }
            }
        }
    }

    contentItem: RowLayout {
        spacing: 12

        Picture {
            name: root.picture
            size: 25
            tint: Theme.white
        }

        AppText {
            Layout.fillWidth: true
            text: root.text
            size: 16
            bold: true
            color: Theme.white
            maximumLineCount: 1
            Accessible.ignored: true
        }

        Rectangle {
            visible: root.interactive
            implicitWidth: 32
            implicitHeight: 22
            radius: 11
            color: Theme.white

            Icon {
                anchors.centerIn: parent
                name: "chevron_right"
                size: 18
                color: Theme.primary
            }
        }
    }
}
