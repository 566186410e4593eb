import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Scanner

AppBottomSheet {
    id: root

    required property ScannerController controller

    title: Strings.valueOf("scan_item_barcode")
    padding: 16

    SunmiScannerWidget {
        Layout.fillWidth: true
        controller: root.controller
    }
}
