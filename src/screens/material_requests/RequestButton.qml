import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// One of the buttons under a request's lines, which share their row equally.
AppButton {
    // Whether it may be pressed now. It keeps its colour while it is loading.
    property bool available: true

    enabled: available || isLoading
    horizontalPadding: 8
    Layout.fillWidth: true
    Layout.preferredWidth: 200
}
