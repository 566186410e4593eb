import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The card for a transaction's notes and its needs-review flag, both of which its owner keeps.
POSCardWidget {
    id: root

    property alias notes: area.text
    property bool needsReview: false

    signal notesEdited(string notes)
    signal needsReviewFlipped(bool needsReview)

    horizontalPadding: 8
    verticalPadding: 8
    spacing: 2

    AppCheckBox {
        objectName: "needsReview"
        text: Strings.valueOf("needs_review")
        value: root.needsReview
        onFlipped: value => root.needsReviewFlipped(value)
    }

    AppText {
        Layout.leftMargin: 4
        text: Strings.valueOf("notes")
        size: 12
        bold: true
        color: area.editor.activeFocus ? Theme.primary : Theme.darkText
        Accessible.ignored: true
    }

    ScrollingTextArea {
        id: area

        objectName: "notes"
        Layout.maximumHeight: 80
        placeholderText: Strings.valueOf("add_notes")
        onEdited: text => root.notesEdited(text)
    }
}
