import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Forms
import DodoRAV.Components.Items

// The card of one result. Pressing it adds the item.
FocusScope {
    id: root

    required property ItemListController controller
    required property int index
    required property string itemId
    required property string title
    required property string imageUrl
    required property string quantityString
    required property real price
    required property bool hasOffer
    required property bool isInStock
    required property bool isService
    required property bool isShortage
    required property bool isOutOfStock
    required property bool isIdEqualToTitle
    property bool isLandscape
    readonly property bool showOfferBanner: hasOffer && controller.showsOffers
    readonly property color stockColor: isInStock ? Theme.green : Theme.red

    component CardAction: IconButton {
        size: 22
        padding: 6
        color: Theme.amber
        focusPolicy: Qt.NoFocus
    }

    objectName: "itemCard"

    Pressable {
        id: card

        anchors.fill: parent
        anchors.margins: 6
        focus: true
        text: root.title
        radius: 10
        interactive: !root.isOutOfStock
        onClicked: root.controller.add(root.index)

        background: Surface {
            radius: 10
            color: root.showOfferBanner ? Qt.tint(Theme.white, "#1AC4FABE") : Theme.white
            elevation: root.showOfferBanner ? 0 : 2
        }

        // The face of the card is built between frames: a page of results brings many cards at once, which would
        // otherwise hold up the window until all of them were complete. The card takes a click and the keys before.
        Loader {
            anchors.fill: parent
            asynchronous: true

            // qmllint disable unqualified
            sourceComponent: Item {
                Rectangle {
                    id: banner

                    objectName: "offerBanner"
                    anchors.left: parent.left
                    width: visible ? 22 : 0
                    height: parent.height
                    visible: root.showOfferBanner
                    radius: 8
                    color: Theme.green

                    AppText {
                        anchors.centerIn: parent
                        rotation: -90
                        text: Strings.valueOf("offer")
                        size: 12
                        bold: true
                        color: Theme.white
                    }
                }

                ColumnLayout {
                    anchors.left: banner.right
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: actions.top
                    anchors.margins: 8
                    anchors.bottomMargin: 0
                    spacing: 4
                    opacity: root.isOutOfStock ? 0.5 : 1

                    ItemImageWidget {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: 0.04 * root.Window.width
                        Layout.preferredHeight: 0.08 * root.Window.height
                        visible: root.isLandscape
                        pictures: root.controller.pictures
                        imageUrl: root.imageUrl
                        itemId: root.itemId
                        loadImage: root.isLandscape && root.controller.isOnline
                    }

                    AppText {
                        Layout.fillWidth: true
                        visible: !root.isIdEqualToTitle
                        text: root.itemId
                        size: 13
                        bold: true
                        horizontalAlignment: Text.AlignHCenter
                        maximumLineCount: 1
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                    }

                    AppText {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredHeight: 34
                        text: root.title
                        size: root.isLandscape ? 13 : 14
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        maximumLineCount: 3
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 11
                    }

                    Pill {
                        Layout.alignment: Qt.AlignHCenter
                        visible: root.isService
                        text: Strings.valueOf("service_item")
                        textColor: Theme.amber
                    }

                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.fillWidth: false
                        visible: !root.isService
                        spacing: 5

                        Rectangle {
                            objectName: "stockDot"
                            visible: root.controller.servesSales
                            implicitWidth: 6
                            implicitHeight: 6
                            radius: 3
                            color: root.stockColor
                        }

                        AppText {
                            objectName: "stockLine"
                            Layout.maximumWidth: card.width - banner.width - 48
                            text: root.quantityString
                            size: 12
                            bold: true
                            color: root.stockColor
                            maximumLineCount: 1
                        }

                        Icon {
                            objectName: "shortage"
                            visible: root.controller.servesSales && root.isShortage
                            name: "warning"
                            size: 16
                            color: Theme.red
                        }
                    }

                    CurrencyWidget {
                        Layout.alignment: Qt.AlignHCenter
                        amount: root.price
                        currencyId: root.controller.currencyId
                        currencyTitle: root.controller.currencyTitle
                        size: 16
                    }
                }

                Row {
                    id: actions

                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.horizontalCenterOffset: banner.width / 2

                    CardAction {
                        objectName: "alternatives"
                        visible: root.controller.servesSales
                        text: Strings.valueOf("show_item_alternatives_and_replacements")
                        iconName: "swap_horiz"
                        onClicked: root.controller.showAlternatives(root.index)
                    }

                    CardAction {
                        objectName: "stock"
                        visible: root.controller.isOnline
                        text: Strings.valueOf("show_item_stock")
                        iconName: "warehouse"
                        onClicked: root.controller.showStock(root.index)
                    }

                    CardAction {
                        objectName: "details"
                        text: Strings.valueOf("item_details")
                        iconName: "info"
                        onClicked: root.controller.showDetails(root.index)
                    }

                    CardAction {
                        objectName: "offers"
                        visible: root.controller.showsOffers
                        text: Strings.valueOf("offer_per_item")
                        picture: "offers_icon"
                        color: root.hasOffer ? Theme.green : Theme.amber
                        onClicked: root.controller.showOffers(root.index)
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
}
