import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Forms
import DodoRAV.Components.Sale

// The last two things of a sale that the cashier may fill in.
ColumnLayout {
    id: root

    required property SaleDetails details

    spacing: 10

    POSNotesWidget {
        notes: root.details.notes
        needsReview: root.details.needsReview
        onNotesEdited: notes => root.details.setNotes(notes)
        onNeedsReviewFlipped: needsReview => root.details.setNeedsReview(needsReview)
    }

    DueDateWidget {
        Layout.fillWidth: true
        enabled: root.details.canSelectDueDate
        value: root.details.dueDate
        onClicked: root.details.selectDueDate()
    }
}
