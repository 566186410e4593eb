import QtQuick
import QtQuick.Controls
import DodoRAV.Kit

// A titled list of choices, with a red mark while it `isMissing`.
DropdownListWidget {
    id: root

    property bool isMissing: false

    labelSize: 13
    hasError: isMissing
    restingColor: enabled ? Theme.lightCoral : Theme.lightGrey
    Accessible.description: isMissing ? Strings.valueOf("This field required") : ""

    suffix: Row {
        Icon {
            objectName: "requiredMark"
            visible: root.isMissing
            name: "error"
            size: 22
            color: Theme.red
            ToolTip.text: Strings.valueOf("This field required")
            ToolTip.visible: pointer.hovered

            HoverHandler {
                id: pointer
            }
        }

        Icon {
            visible: root.enabled
            name: "arrow_drop_down"
            size: 22
            color: Theme.darkGrey
        }
    }
}
