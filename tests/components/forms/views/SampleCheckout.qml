import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Forms
import DodoRAV.Kit

AppDirectionalScaffold {
    id: root

    required property var controller

    backgroundColor: Theme.pageGrey

    appBar: CustomAppBar {
        title: "Checkout"

        RefreshIconButtonWidget {}

        CloseShiftButton {}
    }

    floatingButton: ExpandableFab {
        page: root

        CustomFloatingActionButtonWidget {
            objectName: "hidden"
            visible: false
        }

        CustomFloatingActionButtonWidget {
            objectName: "offers"
            text: Strings.valueOf("see_all")
            iconName: "check"
            onClicked: root.controller.action = "offers"
        }

        CustomFloatingActionButtonWidget {
            text: Strings.valueOf("needs_review")
            iconName: "warning"
            enabled: false
        }
    }

    ScrollColumn {
        anchors.fill: parent
        padding: 15
        spacing: 12

        POSPaymentMethodSelectorWidget {
            selector: root.controller.methods
            title: Strings.valueOf("payment_method")
            showAmounts: true
            onDoubleTapped: root.controller.action = "double tap"
        }

        POSAmountFieldsWidget {
            fields: root.controller.paid
        }

        POSNotesWidget {
            notes: root.controller.text
            onNotesEdited: notes => root.controller.text = notes
            onNeedsReviewFlipped: value => needsReview = value
        }

        DueDateWidget {
            value: "2024-03-05"
        }

        CustomTextFieldWidget {
            objectName: "coupon"
            placeholderText: "Coupon"
            text: root.controller.text
            onEdited: text => root.controller.text = text
        }

        CustomTextAreaWidget {
            objectName: "reason"
            placeholderText: "Reason"
            boxHeight: 70
            maxLength: 8
            text: root.controller.text
            onEdited: text => root.controller.text = text
        }

        RowLayout {
            spacing: 10

            POSButtonWidget {
                text: Strings.valueOf("ok")
                counter: 3
            }

            POSButtonWidget {
                text: Strings.valueOf("cancel")
                useDefaultWidth: false
                enabled: false
            }
        }
    }
}
