import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Forms
import DodoRAV.Screens.Shifts

// The POS profile and the opening cash of a new shift.
AppDirectionalScaffold {
    id: root

    required property POSOpenShiftController controller

    backgroundColor: Theme.pageGrey
    appBar: CustomAppBar {
        title: Strings.valueOf("opening_shift")
    }

    RefreshableColumn {
        anchors.fill: parent
        focus: true
        padding: 16
        spacing: 16
        onRefreshRequested: root.controller.getProfiles()

        CustomLoadingIndicator {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: root.height / 3
            visible: root.controller.isLoadingProfiles
        }

        DefaultErrorWidget {
            Layout.topMargin: root.height / 4
            visible: !root.controller.isLoadingProfiles && !root.controller.hasProfiles
            text: root.controller.error
            onRetryClicked: root.controller.getProfiles()
        }

        POSCardWidget {
            visible: root.controller.hasProfiles
            enabled: !root.controller.isBusy
            hasWideMargins: true
            title: Strings.valueOf("choose_profile")

            POSSelectorWidget {
                objectName: "profile"
                title: Strings.valueOf("pos_profile")
                field: root.controller.profile
                isMandatory: true
            }
        }

        POSCardWidget {
            visible: root.controller.showsAmounts
            enabled: !root.controller.isBusy
            hasWideMargins: true
            title: Strings.valueOf("opening_amount")

            Repeater {
                model: root.controller.cashAmounts

                POSAmountWidget {
                    required label
                    required enabled
                    required currencyId
                    required currencyTitle

                    objectName: "openingAmount"
                    Layout.fillWidth: true
                }
            }
        }

        AppText {
            Layout.fillWidth: true
            visible: root.controller.showsAmounts && text !== ""
            text: root.controller.message
            color: Theme.darkGrey
            horizontalAlignment: Text.AlignHCenter
        }

        ShiftButton {
            objectName: "startShift"
            visible: root.controller.hasSelection && !root.controller.isDownloading
            controller: root.controller.startButton
            text: Strings.valueOf("start_shift")
        }

        ProgressRing {
            Layout.alignment: Qt.AlignHCenter
            visible: root.controller.isDownloading
            size: 46
            value: root.controller.downloadProgress
        }
    }
}
