pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Customers

// The form of a new or an existing customer.
FormDialog {
    id: root

    required property CustomerForm controller

    title: controller.isNew ? Strings.valueOf("create_new_customer") : Strings.valueOf("customer_details")
    canSave: controller.canSave
    isSaving: controller.isSaving
    onSaveClicked: controller.save()
    Component.onCompleted: controller.checkFailed.connect(focusFirstError)

    POSSelectorWidget {
        objectName: "customerGroup"
        enabled: root.controller.isNew
        title: Strings.valueOf("customerGroup")
        field: root.controller.group
        isMandatory: true
    }

    POSSelectorWidget {
        objectName: "customerType"
        enabled: root.controller.isNew
        title: Strings.valueOf("customerType")
        field: root.controller.type
        isMandatory: true
    }

    POSSelectorWidget {
        objectName: "territory"
        enabled: root.controller.isNew
        title: Strings.valueOf("territory")
        field: root.controller.territory
        isMandatory: true
    }

    FormTextField {
        objectName: "customerName"
        label: Strings.valueOf("customerName")
        field: root.controller.name
        focus: root.controller.isNew
    }

    MultiPhoneWidget {
        phones: root.controller.phones
    }

    MultiEmailWidget {
        emails: root.controller.emails
    }

    MultiAddressWidget {
        addresses: root.controller.addresses
    }

    FormTextField {
        objectName: "nationalId"
        label: Strings.valueOf("nationalID")
        field: root.controller.nationalId
    }

    FormTextField {
        objectName: "notes"
        label: Strings.valueOf("notes")
        field: root.controller.notes
        // Also when locked, so that long notes can be read to their end.
        enabled: true
    }

    ColumnLayout {
        visible: root.controller.isZatcaEnabled
        spacing: 6

        FormTextField {
            objectName: "vatNumber"
            label: Strings.valueOf("vat_number")
            field: root.controller.tax.vatNumber
        }

        AppText {
            Layout.fillWidth: true
            Layout.topMargin: 12
            text: Strings.valueOf("additional_ids")
            bold: true
            color: Theme.primary
        }

        Repeater {
            model: root.controller.tax.buyerIdLabels

            FormTextField {
                required property int index
                required property string modelData

                objectName: "buyerId"
                label: modelData
                field: root.controller.tax.buyerId(index)
            }
        }
    }
}
