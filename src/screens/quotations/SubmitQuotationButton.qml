import QtQuick
import DodoRAV.Kit
import DodoRAV.Screens.Quotations

// Makes the validated quotation final.
POSButtonWidget {
    required property QuotationCubit controller

    objectName: "submit"
    enabled: controller.canSubmit || isLoading
    isLoading: controller.isSubmitting
    text: Strings.valueOf("submit")
    onClicked: controller.submitQuotation()
}
