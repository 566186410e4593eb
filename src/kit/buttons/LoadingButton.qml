import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The wide rounded button under a form: grey unless given a colour, with three dots while `isLoading`.
AppButton {
    color: Theme.grey
    minimumWidth: Window.width - 32
    Layout.fillWidth: true
}
