import QtQuick
import DodoRAV.Components.Forms
import DodoRAV.Kit

AppDirectionalScaffold {
    id: root

    required property var controller

    backgroundColor: Theme.pageGrey

    ScrollColumn {
        anchors.fill: parent
        padding: 12

        POSCardWidget {
            title: Strings.valueOf("unpaid_invoices")
            hasWideMargins: true

            POSInvoicesTableWidget {
                table: root.controller.invoices
            }
        }
    }
}
