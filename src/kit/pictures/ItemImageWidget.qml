import QtQuick
import DodoRAV.Kit

// An item's picture, or a package in its place.
ImageFromStreamWidget {
    property string imageUrl
    property bool loadImage: true
    property string itemId

    url: loadImage ? imageUrl : ""
    fallbackFileName: itemId

    Picture {
        objectName: "packagePicture"
        anchors.fill: parent
        name: "package"
    }
}
