import QtQuick
import QtQuick.Controls
import DodoRAV.Kit

// A page that builds its content a little at a time, as one with much on it does.
ViewFrame {
    required property Controller controller

    ViewStack.isBuilding: content.status !== Loader.Ready

    Loader {
        id: content

        focus: true
        asynchronous: true
        sourceComponent: Column {
            TextField {
                objectName: "late"
                focus: true
            }

            Repeater {
                model: 40

                Label {
                    text: Strings.valueOf("cash")
                }
            }
        }
    }
}
