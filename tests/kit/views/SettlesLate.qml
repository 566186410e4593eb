import QtQuick
import QtQuick.Controls
import DodoRAV.Kit

// A page whose button lays it out anew over several turns of the event loop, as a list that fills or a card that is
// built after a reply does.
ViewFrame {
    required property Controller controller

    Column {
        Button {
            objectName: "grow"
            text: "grow"
            onClicked: Qt.callLater(grow, 5)
        }

        Rectangle {
            id: block

            objectName: "block"
            width: 10
            height: 10
        }

        Rectangle {
            objectName: "below"
            width: 10
            height: 10
        }
    }

    // A step a turn of the event loop, each laid out in a frame of its own.
    function grow(steps) {
        block.height += 20;
        if (steps > 1)
            Qt.callLater(grow, steps - 1);
    }
}
