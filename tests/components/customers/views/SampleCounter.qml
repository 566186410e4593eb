import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Customers
import DodoRAV.Kit

AppDirectionalScaffold {
    id: root

    required property var controller

    backgroundColor: Theme.pageGrey

    ScrollColumn {
        anchors.fill: parent
        padding: 12
        spacing: 12

        CustomerInformationLandscapeWidget {
            Layout.preferredWidth: 0.66 * root.width
            visible: root.isLandscape
            customer: root.controller.customer
        }

        SaleCustomerSelector {
            Layout.maximumWidth: 410
            customer: root.controller.customer
        }

        POSCustomerCredit {
            Layout.fillWidth: true
            visible: !root.isLandscape
            customer: root.controller.customer
        }

        POSSelectedContractingWidget {
            customer: root.controller.customer
        }

        SalesPersonDropDownListWidget {
            selector: root.controller.salesPerson
        }

        ReadOnlySalesPersonWidget {
            text: Strings.valueOf("sales_person")
        }

        PersonSelectorWidget {
            objectName: "payer"
            Layout.maximumWidth: 410
            selector: root.controller.payer
        }
    }
}
