import QtQuick
import DodoRAV.Kit

// The keys of a selector: Alt+S goes to its search field, and Alt+Shift+S to its first row.
ShortcutScope {
    id: root

    required property Item field
    required property AppListView list

    KeyShortcut {
        key: Qt.Key_S
        alt: true
        enabled: root.field.visible
        onActivated: root.field.forceActiveFocus(Qt.ShortcutFocusReason)
    }

    KeyShortcut {
        key: Qt.Key_S
        alt: true
        shift: true
        onActivated: root.list.focusFirstRow()
    }
}
