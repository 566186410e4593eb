import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Screens.Returns

// The reason for a return, where the profile asks for one.
CustomTextAreaWidget {
    required property ReturnReason reason

    objectName: "returnReason"
    Layout.fillWidth: true
    visible: reason.isRequired
    text: reason.text
    placeholderText: Strings.valueOf("return_reason")
    errorText: reason.errorText
    onEdited: text => reason.edit(text)
}
