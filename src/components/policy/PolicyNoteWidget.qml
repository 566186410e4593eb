// The note with the links to the privacy policy and the terms.
import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Policy

ColumnLayout {
    id: root

    required property PolicyLinks links
    property bool moreInfo: false

    spacing: 2

    component Link: Pressable {
        id: link

        padding: 3
        radius: 3
        Accessible.role: Accessible.Link

        contentItem: AppText {
            text: link.text
            size: 12
            color: Theme.primary
            font.underline: true
            Accessible.ignored: true
        }
    }

    AppText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Strings.valueOf(root.moreInfo ? "policy_more_info" : "policy")
        size: 12
        color: Theme.darkGrey
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 0

        Link {
            objectName: "privacyPolicy"
            text: Strings.valueOf("privacy_policy")
            onClicked: root.links.openPrivacyPolicy()
        }

        AppText {
            text: " & "
            size: 12
            color: Theme.darkGrey
        }

        Link {
            objectName: "terms"
            text: Strings.valueOf("terms_and_conditions")
            onClicked: root.links.openTerms()
        }
    }
}
