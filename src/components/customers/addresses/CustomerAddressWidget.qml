import QtQuick
import DodoRAV.Kit
import DodoRAV.Components.Customers

// The form of one address.
FormDialog {
    id: root

    required property AddressForm controller

    title: Strings.valueOf("address")
    isSaving: controller.isSaving
    onSaveClicked: controller.save()
    Component.onCompleted: controller.checkFailed.connect(focusFirstError)

    FormTextField {
        objectName: "addressTitle"
        label: Strings.valueOf("address_title")
        field: root.controller.title
        focus: true
    }

    FormTextField {
        objectName: "street"
        label: Strings.valueOf("street")
        field: root.controller.street
    }

    FormTextField {
        objectName: "secondLine"
        label: Strings.valueOfFormat("address_line", ["2"])
        field: root.controller.secondLine
    }

    FormTextField {
        objectName: "addressType"
        label: Strings.valueOf("address_type")
        field: root.controller.type
    }

    AutoCompleteTextFormField {
        objectName: "country"
        label: Strings.valueOf("country")
        isLabelRaised: true
        topPadding: 24
        labelColor: Theme.darkText
        markColor: Theme.red
        restingColor: Theme.divider
        isMandatory: root.controller.country.isMandatory
        options: root.controller.countries
        text: root.controller.country.text
        onTextEdited: root.controller.country.setText(text)
    }

    FormTextField {
        objectName: "city"
        label: Strings.valueOf("city")
        field: root.controller.city
    }

    FormTextField {
        objectName: "building"
        label: Strings.valueOf("building")
        field: root.controller.building
        validator: digitsOnly
    }

    FormTextField {
        objectName: "postalCode"
        label: Strings.valueOf("postal_code")
        field: root.controller.postalCode
        validator: digitsOnly
    }

    FormTextField {
        objectName: "area"
        label: Strings.valueOf("area_or_district")
        field: root.controller.area
    }

    RegularExpressionValidator {
        id: digitsOnly

        regularExpression: /[0-9٠-٩]*/
    }
}
