import QtQuick
import DodoRAV.Components.Sale
import DodoRAV.Kit

// Downloads what has changed in the master data; held down, all of it.
IconButton {
    required property SalesTransactionController sale

    objectName: "reload"
    enabled: sale.rules.canReload
    text: Strings.valueOf("reload_master_data")
    picture: "sync_icon"
    color: Theme.primary
    onClicked: sale.reloadMasterData(false)
    onPressAndHold: sale.reloadMasterData(true)
}
