import QtQuick
import DodoRAV.Kit

// The white raised box behind a field, outlined while that has the focus or an error.
Surface {
    property bool isFocused: false
    property bool hasError: false

    radius: 10
    elevation: 1
    border.color: hasError ? Theme.red : Theme.primary
    border.width: isFocused || hasError ? 1 : 0
}
