import QtQuick
import DodoRAV.Kit

// A picture from the server: three dots while it is downloaded, and its children when there is none to show.
Item {
    id: root

    default property alias placeholder: placeholderArea.data
    property RemotePictures pictures
    // Empty for no download.
    property string url
    property string fallbackFileName
    property bool isLoading: false

    function show() {
        isLoading = pictures?.isLoading(url) ?? false;
        image.source = pictures?.fileOf(url) ?? "";
    }

    function load() {
        pictures?.request(url, fallbackFileName);
        show();
    }

    // Later, so that a delegate's other properties have their new values too.
    onUrlChanged: reload.restart()
    onPicturesChanged: reload.restart()
    Component.onCompleted: load()

    Timer {
        id: reload

        interval: 0
        onTriggered: root.load()
    }

    Connections {
        target: root.pictures

        function onFinished(url: string) {
            if (url === root.url)
                root.show();
        }
    }

    Item {
        id: placeholderArea

        anchors.fill: parent
        visible: !(root.pictures?.isBlank(root.url) ?? false) && !root.isLoading && (image.status === Image.Null || image.status === Image.Error)
    }

    Image {
        id: image

        objectName: "downloadedPicture"
        anchors.fill: parent
        visible: status === Image.Ready
        asynchronous: true
        autoTransform: true
        mipmap: true
        // A photograph is not kept in memory at its full size.
        sourceSize.width: 512
        fillMode: Image.PreserveAspectFit
    }

    CustomLoadingIndicator {
        anchors.centerIn: parent
        visible: root.isLoading
        size: Math.min(35, root.width / 2)
    }
}
