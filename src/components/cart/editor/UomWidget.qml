import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Kit

// The line's unit: a picker in an online sale, and otherwise a plain row.
RowLayout {
    id: root

    required property CartLineDetailsController controller
    property bool hasUnitsButton: false

    TitledListWithErrorWidget {
        objectName: "unit"
        visible: root.controller.hasUnitPicker
        enabled: root.controller.canPickUnit
        readOnly: true
        label: Strings.valueOf("unit_of_measure")
        text: root.controller.unit
        suggestions: root.controller.units
        onSelected: index => root.controller.pickUnit(suggestions[index])
    }

    IconButton {
        objectName: "lineUnits"
        visible: root.hasUnitsButton && root.controller.hasUnitPicker
        enabled: root.controller.canPickUnit
        text: Strings.valueOf("item_uoms")
        iconName: "calculate"
        size: 25
        color: enabled ? Theme.primary : Theme.lightGrey
        onClicked: root.controller.showLineUnits()
    }

    LineFact {
        objectName: "fixedUnit"
        visible: !root.controller.hasUnitPicker
        label: root.controller.isSale ? Strings.valueOf("unit_of_measure") : Strings.valueOf("uom")
        value: root.controller.unit
    }
}
