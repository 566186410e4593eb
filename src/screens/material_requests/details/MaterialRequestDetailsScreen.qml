import QtQuick
import DodoRAV.Kit
import DodoRAV.Screens.MaterialRequests

// One request with its lines, and the buttons that transfer or stop it.
AppDirectionalScaffold {
    id: root

    required property MaterialRequestDetailsController controller

    backgroundColor: Theme.pageGrey
    appBar: CustomAppBar {
        title: Strings.valueOf("material_request_details")
    }

    CustomLoadingIndicator {
        anchors.centerIn: parent
        visible: !root.controller.isLoaded && root.controller.error === ""
    }

    POSErrorWidget {
        anchors.fill: parent
        visible: text !== ""
        text: root.controller.error
    }

    RequestLinesLayout {
        anchors.fill: parent
        visible: root.controller.isLoaded
        lines: root.controller.lines
        takesItems: root.controller.canEditLines && !isLandscape
        linesFirst: true
        showAutoAddToCart: false

        facts: [
            RequestFactCard {
                objectName: "sourceWarehouse"
                iconName: "store"
                text: root.controller.sourceWarehouse
                Accessible.role: Accessible.StaticText
            },
            SelectDateWidget {
                date: root.controller.scheduleDate
                interactive: false
                Accessible.role: Accessible.StaticText
            }
        ]

        buttons: [
            RequestButton {
                objectName: "validate"
                visible: root.controller.offersValidation
                available: root.controller.canValidate
                isLoading: root.controller.isValidating
                text: Strings.valueOf("validate")
                onClicked: root.controller.validate()
            },
            RequestButton {
                objectName: "stop"
                visible: root.controller.offersStop
                available: root.controller.canStop
                isLoading: root.controller.isStopping
                text: Strings.valueOf("cancel")
                color: Theme.primary
                onClicked: root.controller.stop()
            },
            RequestButton {
                objectName: "submit"
                visible: root.controller.offersSubmission
                available: root.controller.canSubmit
                isLoading: root.controller.isSubmitting
                text: root.controller.isInward ? Strings.valueOf("end_transit") : Strings.valueOf("submit")
                onClicked: root.controller.submit()
            },
            RequestButton {
                objectName: "previewPickSlip"
                visible: root.isLandscape && root.controller.offersValidation
                text: Strings.valueOf("preview_pick_slip")
                color: Theme.primary
                onClicked: root.controller.previewPickSlip()
            }
        ]
    }
}
