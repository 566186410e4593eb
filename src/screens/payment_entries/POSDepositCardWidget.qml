import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.PaymentEntries

// The project and the cost center that a deposit is booked against.
POSCardWidget {
    id: root

    required property PaymentEntryForm form
    property int columns: 1

    title: Strings.valueOf("account_dimension")
    enabled: form.isDepositMode
    opacity: form.isDepositMode ? 1 : 0.5

    GridLayout {
        columns: root.columns
        columnSpacing: 20

        POSSelectorWidget {
            objectName: "project"
            Layout.preferredWidth: 300
            title: Strings.valueOf("project")
            field: root.form.project
        }

        POSSelectorWidget {
            objectName: "costCenter"
            Layout.preferredWidth: 300
            title: Strings.valueOf("cost_center")
            field: root.form.costCenter
        }
    }
}
