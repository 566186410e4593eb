import QtQuick
import DodoRAV.Components.Cart
import DodoRAV.Kit

// A one-line banner with the number of offers that are available and applied.
Surface {
    id: root

    property int availableOffersCount
    property int appliedOffersCount
    readonly property string text: Strings.valueOfFormat("offer_summary_format", [String(availableOffersCount), String(appliedOffersCount)])

    objectName: "offerSummary"
    implicitWidth: Math.ceil(natural.advanceWidth) + 28
    implicitHeight: 32
    radius: 8
    elevation: 1

    TextMetrics {
        id: natural

        font: label.font
        text: root.text
    }

    CartLineWidget {
        id: label

        anchors.fill: parent
        anchors.margins: 4
        text: root.text
        size: 12
        minimumPixelSize: 9
        bold: true
        color: Theme.primary
    }
}
