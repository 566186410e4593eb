import QtQuick
import DodoRAV.Kit

// The white body of a dialog, which keeps taps from reaching the barrier.
Rectangle {
    objectName: "dialogCard"
    color: Theme.white
    radius: 15

    AppUnFocusWidget {}
}
