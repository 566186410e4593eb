import QtQuick
import DodoRAV.Kit
import DodoRAV.Screens.MaterialRequests

// The form that asks another warehouse for stock.
AppDirectionalScaffold {
    id: root

    required property CreateNewItemRequestCubit controller
    readonly property bool hasFailed: controller.warehouse.error !== ""

    backgroundColor: Theme.pageGrey
    appBar: CustomAppBar {
        title: root.hasFailed ? "" : Strings.valueOf("create_new_material_in_request")
    }

    POSErrorWidget {
        anchors.fill: parent
        visible: root.hasFailed
        text: root.controller.warehouse.error.toLowerCase()
    }

    WidgetDisabler {
        anchors.fill: parent
        visible: !root.hasFailed
        disabled: root.controller.isCreating

        RequestLinesLayout {
            anchors.fill: parent
            lines: root.controller.lines

            facts: [
                SelectSourceWarehouseWidget {
                    choice: root.controller.warehouse
                },
                SelectDateWidget {
                    date: root.controller.selectedDate
                    onClicked: root.controller.selectDate()
                }
            ]

            buttons: RequestButton {
                objectName: "create"
                isLoading: root.controller.isCreating
                text: Strings.valueOf("create")
                color: Theme.primary
                onClicked: root.controller.create()
            }
        }
    }

    CustomLoadingIndicator {
        anchors.centerIn: parent
        visible: root.controller.isCreating
    }
}
