import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Kit

// The totals of a cart in a white card. In landscape a collapsible one folds to a single line.
Surface {
    id: root

    required property PricingSummaryController controller
    property bool isCollapsible: false
    readonly property bool isLandscape: Window.width > Window.height
    readonly property bool canFold: isCollapsible && isLandscape
    readonly property bool isFolded: canFold && !controller.isExpanded

    objectName: "pricingSummary"
    implicitHeight: controller.isEmpty ? 0 : rows.implicitHeight + 12
    visible: !controller.isEmpty
    radius: 10
    Layout.fillWidth: true

    MouseArea {
        anchors.fill: parent
        visible: root.isFolded
        cursorShape: Qt.PointingHandCursor
        onClicked: root.controller.toggleExpanded()
    }

    GridLayout {
        id: rows

        anchors.left: parent.left
        anchors.right: root.canFold ? fold.left : parent.right
        anchors.margins: 6
        y: 6
        flow: root.isFolded ? GridLayout.LeftToRight : GridLayout.TopToBottom
        rowSpacing: 0
        columnSpacing: 24

        SummaryLine {
            objectName: "netTotal"
            visible: !root.isFolded
            controller: root.controller
            title: Strings.valueOf("net_total")
            amount: root.controller.netTotal
        }

        SummaryLine {
            objectName: "taxes"
            visible: !root.isFolded
            controller: root.controller
            title: Strings.valueOf("taxes")
            amount: root.controller.taxes
            isPrimary: !root.isLandscape
        }

        SummaryLine {
            objectName: "total"
            visible: !root.isFolded && root.controller.hasDiscount
            controller: root.controller
            title: Strings.valueOf("total")
            amount: root.controller.total
        }

        SummaryLine {
            objectName: "invoiceDiscount"
            visible: !root.isFolded && root.controller.hasDiscount
            controller: root.controller
            title: root.controller.discountLabel
            amount: root.controller.discount
            color: root.isLandscape ? Theme.pageGrey : "transparent"
            labelColor: Theme.green
            amountColor: Theme.green
        }

        SummaryLine {
            objectName: "grandTotal"
            controller: root.controller
            title: Strings.valueOf("grand_total")
            amount: root.controller.grandTotal
            size: 18
        }

        SummaryLine {
            objectName: "outstanding"
            visible: root.isLandscape ? root.controller.hasOutstanding : root.controller.isOutstandingGiven
            controller: root.controller
            title: Strings.valueOf("outstanding")
            amount: root.controller.outstanding
        }
    }

    IconButton {
        id: fold

        objectName: "foldSummary"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 6
        visible: root.canFold
        padding: 5
        text: root.isFolded ? Strings.valueOf("expand") : Strings.valueOf("collapse")
        iconName: root.isFolded ? "expand_more" : "expand_less"
        onClicked: root.controller.toggleExpanded()
    }
}
