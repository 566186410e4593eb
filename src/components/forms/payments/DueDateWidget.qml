import QtQuick
import DodoRAV.Kit

// The card that shows a sale's due date as `value`. Its owner opens the picker on `clicked`.
FormRow {
    id: root

    objectName: "dueDate"
    text: Strings.valueOf("due_date")
    iconName: "calendar_today"
    iconColor: Theme.amber
    hasDivider: false
    horizontalPadding: 12
    radius: 10
    opacity: enabled ? 1 : 0.5

    background: FieldBox {
        elevation: root.enabled ? 1 : 0
    }
}
