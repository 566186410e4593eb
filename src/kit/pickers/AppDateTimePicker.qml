pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// The wheels for a date, a time or both.
RowLayout {
    id: root

    required property DateTimeWheels wheels
    readonly property var labels: wheels.labels

    spacing: 0

    Repeater {
        model: [Strings.valueOf("day"), Strings.valueOf("month"), Strings.valueOf("year"), Strings.valueOf("hour"), Strings.valueOf("minute"), Strings.valueOf("half_of_day")]

        PickerWheel {
            required property int index
            required property string modelData

            objectName: "wheel"
            visible: index < DateTimeWheels.Hour ? root.wheels.hasDate : root.wheels.hasTime
            focus: index === (root.wheels.hasDate ? DateTimeWheels.Day : DateTimeWheels.Hour)
            name: modelData
            labels: root.labels[index]
            Layout.preferredWidth: index === DateTimeWheels.Month || index === DateTimeWheels.Year ? 80 : 56
            onTurned: steps => root.wheels.turn(index, steps)
        }
    }
}
