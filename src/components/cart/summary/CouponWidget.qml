import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Kit

// The coupon's code with the button that applies or clears it. It waits for the sale to be validated.
RowLayout {
    id: root

    required property CouponCubit controller

    spacing: 10
    enabled: controller.isTransactionValidated
    opacity: enabled ? 1 : 0.5
    Layout.fillWidth: true

    CustomTextFieldWidget {
        objectName: "couponCode"
        enabled: !root.controller.isApplied
        text: root.controller.text
        placeholderText: Strings.valueOf("apply_coupon")
        onEdited: text => root.controller.setText(text)
        onAccepted: root.controller.applyCoupon()
    }

    POSButtonWidget {
        objectName: "applyCoupon"
        visible: !root.controller.isApplied
        enabled: root.controller.canApply
        text: Strings.valueOf("apply_coupon")
        onClicked: root.controller.applyCoupon()
    }

    POSButtonWidget {
        objectName: "clearCoupon"
        visible: root.controller.isApplied
        text: Strings.valueOf("clear_coupon")
        onClicked: root.controller.clearCoupon()
    }
}
