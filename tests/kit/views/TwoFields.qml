import QtQuick
import QtQuick.Controls
import DodoRAV.Kit

Column {
    required property Controller controller

    Label {
        objectName: "caption"
        text: Strings.valueOf("cash")
    }
    TextField {
        objectName: "first"
        focus: true
    }
    TextField {
        objectName: "second"
    }
}
