import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Kit

// The line's batch and expiry date, and its serial while that is missing.
GridLayout {
    id: root

    required property TrackingEntry entry
    // Portrait stacks the batch over the expiry date, each this wide; landscape puts the date first, beside the batch.
    property real stackedWidth: 0
    readonly property bool isStacked: stackedWidth > 0
    // The field that the line is waiting for, if any.
    readonly property Item missingField: entry.canPickSerial ? serial : entry.canPickBatch && entry.isBatchRequiredAndNotEntered ? batch : null

    columns: isStacked ? 1 : 2
    columnSpacing: 16
    Layout.fillWidth: !isStacked

    TitledListWithErrorWidget {
        id: serial

        objectName: "serial"
        Layout.row: 0
        Layout.column: 0
        Layout.columnSpan: root.columns
        Layout.fillWidth: true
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
        Layout.row: root.isStacked ? 2 : 1
        Layout.column: 0
        Layout.preferredWidth: root.isStacked ? root.stackedWidth : -1
        Layout.fillWidth: !root.isStacked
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
        Layout.row: 1
        Layout.column: root.isStacked ? 0 : 1
        Layout.preferredWidth: root.isStacked ? root.stackedWidth : -1
        Layout.fillWidth: !root.isStacked
        enabled: root.entry.canPickBatch
        label: Strings.valueOf("batch")
        text: root.entry.batch
        suggestions: root.entry.batches
        isMissing: root.entry.isBatchRequiredAndNotEntered
        onTextEdited: root.entry.setBatch(text)
        onSelected: index => root.entry.pickBatch(suggestions[index])
    }
}
