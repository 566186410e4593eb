import QtQuick
import DodoRAV.Kit
import DodoRAV.Components.Stock

// The field in which the reason for a lost sale is chosen.
AutoCompleteTextFormField {
    id: root

    required property LossOfSaleCubit controller

    objectName: "reason"
    label: Strings.valueOf("select_loss_of_sale_reason")
    options: controller.reasons
    text: controller.reasonText
    onTextEdited: controller.setReasonText(text)
    onSettled: index => controller.selectReason(index)

    suffix: ClearTextButton {
        color: Theme.primary
        focusPolicy: Qt.TabFocus
        onClicked: root.controller.clearReason()
    }
}
