import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Customers
import DodoRAV.Components.Forms
import DodoRAV.Components.Sale
import DodoRAV.Kit
import DodoRAV.Screens.Sales

// The title with the state of the uploads, and the actions that concern the till as a whole.
CustomAppBar {
    id: root

    required property SalesScreenController controller
    readonly property SalesTransactionController sale: controller.sale

    title: controller.landscapeTitle
    hasBackButton: false

    leading: DrawerButton {
        enabled: root.sale.rules.canLeave
        onClicked: root.controller.openLandscapeDrawer()
    }

    titleMark: [
        Icon {
            objectName: "synced"
            visible: !unsynced.visible
            name: "done_all"
            color: Theme.green
        },
        AppText {
            id: unsynced

            objectName: "unsynced"
            visible: text !== ""
            text: root.controller.unsyncedText
            bold: true
            color: Theme.green
        }
    ]

    POSSelectedContractingWidget {
        Layout.rightMargin: 12
        visible: root.sale.status.isLoaded
        customer: root.sale.customer
    }

    CloseShiftButton {
        enabled: root.sale.rules.canLeave
        onClicked: root.controller.closeShift()
    }

    ReloadButton {
        sale: root.sale
    }

    IconButton {
        objectName: "viewDatabase"
        enabled: root.sale.rules.canLeave
        text: Strings.valueOf("view_database")
        iconName: "storage"
        color: Theme.primary
        onClicked: root.controller.viewDatabase()
    }

    IconButton {
        objectName: "toggleOnline"
        interactive: root.sale.rules.canToggleOnlineMode
        text: root.sale.rules.showOnlineSwitch ? root.sale.status.onlineSwitchTooltip : Strings.valueOf("online")
        iconName: root.sale.status.isOnline ? "wifi" : "wifi_off"
        color: root.sale.status.isOnline ? "#00BC35" : "#FF2650"
        onClicked: root.sale.toggleOnlineMode()
    }

    IconButton {
        objectName: "shortcutHelp"
        text: Strings.valueOf("shortcut_quick_help")
        iconName: "help_outline"
        color: Theme.primary
        onClicked: root.controller.showShortcutHelp()
    }
}
