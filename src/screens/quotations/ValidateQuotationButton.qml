import QtQuick
import DodoRAV.Kit
import DodoRAV.Screens.Quotations

// Has the server price the quotation.
POSButtonWidget {
    required property QuotationCubit controller

    objectName: "validate"
    enabled: controller.canValidate || isLoading
    isLoading: controller.isValidating
    text: Strings.valueOf("validate")
    onClicked: controller.validateQuotation()
}
