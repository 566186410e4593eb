import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The keyboard shortcuts of the sales screen. It binds no key.
LandscapeDialog {
    id: root

    required property Controller controller

    readonly property var rows: [
        [Strings.valueOf("shortcut"), Strings.valueOf("shortcut_action")],
        ["Alt + N", Strings.valueOf("create_new_transaction")],
        ["Alt + C", Strings.valueOf("pos_checkout_landscape")],
        ["Alt +V", Strings.valueOf("validate")],
        ["Alt + P", Strings.valueOf("printer")],
        ["Ctrl + S", Strings.valueOf("hold_invoice")],
        ["Ctrl + H", Strings.valueOf("all_held_transactions")],
        ["Delete", Strings.valueOf("delete_selected_item")],
        ["Alt + Backspace", Strings.valueOf("back_to_previous_screen")],
        ["Alt + M", Strings.valueOf("create_new_customer")],
        ["Alt + S", Strings.valueOf("select_customer")],
        ["Alt + I", Strings.valueOf("show_customer_info")],
        ["Alt + F", Strings.valueOf("request_search_focus")],
        ["Alt + T", Strings.valueOf("select_item")],
        ["Alt + D", Strings.valueOf("add_discount")],
        ["Ctrl + V", Strings.valueOf("change_view")],
        ["+/-", Strings.valueOf("increase_decrease_item_quantity")],
        ["Ctrl + ↑/↓", Strings.valueOf("scroll_item_list")],
        ["Ctrl + ←/→", Strings.valueOf("toggle_between_item_list_and_cart")],
        ["Alt + /", Strings.valueOf("open_quick_help")]
    ]

    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 0
        focus: true
        padding: 8
        // Neighbouring rows share their border.
        spacing: -1

        Repeater {
            model: root.rows

            Rectangle {
                id: row

                required property var modelData
                required property int index

                Layout.fillWidth: true
                implicitHeight: Math.max(keys.implicitHeight, action.implicitHeight) + 2
                border.color: Theme.primary

                CustomTableTextWidget {
                    id: keys

                    anchors.left: parent.left
                    width: Math.round(0.3 * row.width)
                    height: row.height
                    text: row.modelData[0]
                    bold: row.index === 0
                }

                Rectangle {
                    anchors.left: keys.right
                    width: 1
                    height: row.height
                    color: Theme.primary
                }

                CustomTableTextWidget {
                    id: action

                    anchors.right: parent.right
                    width: row.width - keys.width - 1
                    height: row.height
                    text: row.modelData[1]
                    bold: row.index === 0
                }
            }
        }
    }
}
