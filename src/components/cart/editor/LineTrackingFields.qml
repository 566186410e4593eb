import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Kit

// The line's batch and expiry date, and its serial while that is missing.
GridLayout {
    id: root

    required property TrackingEntry entry
    // The field that the line is waiting for, if any.
    readonly property Item missingField: entry.canPickSerial ? serial : entry.canPickBatch && entry.isBatchRequiredAndNotEntered ? batch : null

    columns: 2
    columnSpacing: 16
    Layout.fillWidth: true

    TitledListWithErrorWidget {
        id: serial

        objectName: "serial"
        Layout.columnSpan: 2
        visible: root.entry.canPickSerial
        label: Strings.valueOf("serial_number")
        text: root.entry.serial
        suggestions: root.entry.serials
        isMissing: length === 0
        onTextEdited: root.entry.setSerial(text)
        onSelected: index => root.entry.setSerial(suggestions[index])
    }

    TitledListWithErrorWidget {
        objectName: "expiryDate"
        enabled: root.entry.canPickBatch
        readOnly: true
        label: Strings.valueOf("expiry_date")
        text: root.entry.expiryDate
        suggestions: root.entry.expiryDates
        isMissing: root.entry.isBatchRequiredAndNotEntered
        onSelected: index => root.entry.pickExpiryDate(suggestions[index])
    }

    TitledListWithErrorWidget {
        id: batch

        objectName: "batch"
        enabled: root.entry.canPickBatch
        label: Strings.valueOf("batch")
        text: root.entry.batch
        suggestions: root.entry.batches
        isMissing: root.entry.isBatchRequiredAndNotEntered
        onTextEdited: root.entry.setBatch(text)
        onSelected: index => root.entry.pickBatch(suggestions[index])
    }
}
