import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// One action of an ExpandableFab: its label on a card, beside a small round button.
Pressable {
    id: root

    property string iconName
    readonly property ExpandableFab fab: parent?.parent as ExpandableFab
    readonly property int position: Array.from(parent?.visibleChildren ?? []).indexOf(root)

    anchors.right: parent?.right
    y: fab ? -(position + 1) * fab.step * fab.progress : 0
    radius: 20
    opacity: enabled ? 1 : 0.5
    interactive: fab?.progress === 1
    focusRingColor: Theme.white
    focusRingInset: -5
    onClicked: fab.close()

    contentItem: RowLayout {
        spacing: 10

        AppCard {
            Layout.margins: 0
            verticalPadding: 8
            radius: 8

            AppText {
                text: root.text
                bold: true
                Accessible.ignored: true
            }
        }

        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: Theme.primary

            Icon {
                anchors.centerIn: parent
                name: root.iconName
                color: Theme.white
            }
        }
    }
}
