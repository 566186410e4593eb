pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The filter form: a dialog in landscape, and the whole window in portrait.
DialogFrame {
    id: root

    required property FilterFormController controller

    Accessible.name: Strings.valueOf("filter")

    ShortcutScope {
        target: root

        KeyShortcut {
            key: Qt.Key_Return
            onActivated: root.controller.done()
        }
    }

    Connections {
        target: root.controller

        function onDatePicked() {
            card.forceActiveFocus();
        }
    }

    DialogCard {
        id: card

        anchors.centerIn: parent
        width: root.isLandscape ? root.usableWidth(root.controller.width || root.width / 2, 368) : root.width
        height: root.isLandscape ? 0.75 * root.height : root.height
        radius: root.isLandscape ? 15 : 0
        opacity: root.entrance

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            CustomAppBar {
                title: Strings.valueOf("filter").toUpperCase()
                hasBackButton: !root.isLandscape
                color: "transparent"

                IconButton {
                    objectName: "clearFilters"
                    Layout.rightMargin: 6
                    text: Strings.valueOf("clear_filters")
                    iconName: "filter_alt_off"
                    color: Theme.primary
                    onClicked: {
                        root.controller.clearFilters();
                        card.forceActiveFocus();
                    }
                }

                IconButton {
                    objectName: "closeDialog"
                    visible: root.isLandscape
                    text: Strings.valueOf("close")
                    iconName: "close"
                    onClicked: root.goBack()
                }
            }

            ScrollColumn {
                Layout.fillWidth: true
                Layout.fillHeight: true
                horizontalPadding: 20
                spacing: 12

                Repeater {
                    model: root.controller.fields

                    ColumnLayout {
                        id: row

                        required property int index
                        required property string key
                        required property string title
                        required property string value
                        required property bool isDate

                        PrimaryTextFormField {
                            objectName: row.key
                            visible: !row.isDate
                            label: row.title
                            text: row.value
                            onTextEdited: root.controller.setValue(row.index, text)
                        }

                        ListingFilterDateTimePicker {
                            objectName: row.key
                            visible: row.isDate
                            label: row.value !== "" ? row.title : ""
                            hint: row.title
                            text: row.value
                            onClicked: root.controller.pickDate(row.index)
                            onCleared: {
                                card.forceActiveFocus();
                                root.controller.setValue(row.index, "");
                            }
                        }
                    }
                }
            }

            POSErrorWidget {
                visible: text !== ""
                text: root.controller.validationMessage
                color: Theme.red
            }

            PrimaryButton {
                objectName: "done"
                Layout.margins: 16
                text: Strings.valueOf("done")
                onClicked: root.controller.done()
            }
        }
    }
}
