import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// A form that scrolls above its save button.
AdaptiveDialog {
    id: root

    default property alias fields: scroller.content
    property alias canSave: save.enabled
    property alias isSaving: save.isLoading

    signal saveClicked

    // After a save that a check stopped: the first field with a message may lie out of sight.
    function focusFirstError() {
        let item = save.nextItemInFocusChain();
        for (let steps = 0; steps < 200 && item !== save; ++steps, item = item.nextItemInFocusChain()) {
            if ((item as PrimaryTextFormField)?.hasError) {
                item.forceActiveFocus();
                return;
            }
        }
    }

    dialogHeight: height - 100
    sheetHeight: height - 100

    content: [
        ScrollColumn {
            id: scroller

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 0
            horizontalPadding: 20
            verticalPadding: 4
            spacing: 6
            enabled: !root.isSaving
        },
        LoadingButton {
            id: save

            objectName: "save"
            Layout.margins: 20
            Layout.topMargin: 10
            Layout.bottomMargin: 6
            minimumWidth: 0
            text: Strings.valueOf("save")
            color: Theme.primary
            onClicked: root.saveClicked()
        }
    ]
}
