import QtQuick
import DodoRAV.Kit
import DodoRAV.Components.Documents
import DodoRAV.Screens.Documents

// A page that shows one PDF document of the server under a title.
AppDirectionalScaffold {
    id: root

    required property BasicPdfController controller

    appBar: CustomAppBar {
        title: root.controller.title
    }

    PdfWidget {
        anchors.fill: parent
        controller: root.controller.pdf
    }
}
