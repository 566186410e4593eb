import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The white bar on top of a page: a button that goes back, a centred title, and its children as actions at the end.
Rectangle {
    id: root

    default property alias actions: actionRow.data
    // Stands at the start, after the back or home button when there is one.
    property alias leading: extraLeading.data
    property string title
    // Follows the title, in the primary colour.
    property string accentTitle
    // Stands after the title.
    property alias titleMark: markRow.data
    property bool hasBackButton: true
    property bool hasHome: false

    function goBack() {
        let item = parent;
        while (!(item instanceof ViewFrame))
            item = item.parent;
        (item as ViewFrame).goBack();
    }

    implicitHeight: 56
    color: Theme.white
    Layout.fillWidth: true

    RowLayout {
        id: leadingRow

        anchors.left: parent.left
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        IconButton {
            objectName: "back"
            visible: root.hasBackButton || root.hasHome
            text: root.hasBackButton ? Strings.valueOf("back") : Strings.valueOf("home")
            iconName: root.hasBackButton ? "arrow_back_ios_new" : ""
            picture: root.hasBackButton ? "" : "home_button_icon"
            size: 20
            padding: 12
            onClicked: root.goBack()
        }

        RowLayout {
            id: extraLeading

            spacing: 0
        }
    }

    // Centred in the bar while that leaves the title room, and otherwise between the buttons.
    Item {
        readonly property real sideRoom: Math.max(leadingRow.width, actionRow.width) + 12
        readonly property bool isCentred: titleRow.implicitWidth < root.width - 2 * sideRoom

        anchors.fill: parent
        anchors.leftMargin: isCentred ? sideRoom : leadingRow.width + 12
        anchors.rightMargin: isCentred ? sideRoom : actionRow.width + 12

        RowLayout {
            id: titleRow

            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: 4

            AppText {
                objectName: "pageTitle"
                Layout.fillWidth: true
                text: root.title
                bold: true
                wrapMode: Text.NoWrap
                maximumLineCount: 1
                Accessible.role: Accessible.Heading
            }

            AppText {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.accentTitle
                bold: true
                color: Theme.primary
                wrapMode: Text.NoWrap
                maximumLineCount: 1
            }

            RowLayout {
                id: markRow

                Layout.leftMargin: 6
                visible: children.length > 0
            }
        }
    }

    RowLayout {
        id: actionRow

        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0
    }
}
