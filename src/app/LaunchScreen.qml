// The root page, while the language and the last session are loaded.
import DodoRAV.Kit
import QtQuick

AppDirectionalScaffold {
    required property Controller controller

    CustomLoadingIndicator {
        anchors.centerIn: parent
    }
}
