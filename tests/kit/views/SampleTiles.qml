import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

AppDirectionalScaffold {
    id: root

    required property var controller

    backgroundColor: Theme.pageGrey

    appBar: CustomAppBar {
        title: Strings.valueOf("cash")
        accentTitle: Strings.valueOf("details")
        hasBackButton: false
        hasHome: true
    }

    ScrollColumn {
        anchors.fill: parent

        CustomListTile {
            objectName: "oneLine"
            title: "Paracetamol 500 mg"
            leading: Icon {
                name: "medication"
            }
            trailing: Icon {
                name: "chevron_right"
            }
        }

        CustomListTile {
            objectName: "dense"
            title: Strings.valueOf("cash")
            dense: true
            selected: true
        }

        CustomListTile {
            objectName: "twoLines"
            title: Strings.valueOf("select_customer")
            subtitle: "+966 55 123 4567"
            leading: ProfilePicturePlaceholder {}
        }

        CustomListTile {
            objectName: "tall"
            title: "One\nTwo\nThree\nFour"
            subtitle: "Stacked"
            hasDivider: true
        }

        ItemInfoWidget {
            objectName: "info"
            label: Strings.valueOf("details")
            value: "12.50"
        }

        AppCard {
            RowLayout {
                Repeater {
                    model: ["/files/a.png", "/files/a.png", "/files/broken.png", "/files/missing.png", "noslash"]

                    ItemImageWidget {
                        required property string modelData

                        implicitWidth: 60
                        implicitHeight: 60
                        pictures: root.controller.pictures
                        imageUrl: modelData
                        loadImage: root.controller.colour === "online"
                    }
                }
            }
        }

        AppBackgroundWidget {
            Layout.fillWidth: true
            implicitHeight: 300
        }
    }
}
