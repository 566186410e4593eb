import QtQuick
import QtQuick.Layouts

// Two equally wide columns of children. A last child without a neighbour keeps half the width.
Grid {
    id: root

    readonly property real cellWidth: (width - (columns - 1) * spacing) / columns

    columns: 2
    spacing: 8
    Layout.fillWidth: true
    Layout.preferredWidth: 0
    onChildrenChanged: {
        for (let i = 0; i < children.length; ++i)
            children[i].width = Qt.binding(() => root.cellWidth);
    }
}
