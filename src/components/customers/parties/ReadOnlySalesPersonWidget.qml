import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Customers

// A document's sales person.
SalesPersonCard {
    property alias text: name.text

    AppText {
        id: name

        Layout.fillWidth: true
        color: Theme.primary
        maximumLineCount: 2
    }
}
