import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A list of offers that says so when it is empty.
AppListView {
    id: root

    spacing: 8
    Layout.fillWidth: true
    Layout.fillHeight: true

    EmptyView {
        parent: root
        anchors.fill: parent
        visible: root.count === 0
        text: Strings.valueOf("no_offers_available")
    }
}
