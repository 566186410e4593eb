import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Items

AdaptiveDialog {
    id: root

    required property AdvancedSearchController controller

    dialogHeight: naturalHeight
    sheetHeight: height
    padding: 16
    spacing: 12

    RowLayout {
        PageTab {
            text: Strings.valueOf("main_fields")
            isSelected: true
            interactive: false
        }

        IconButton {
            objectName: "clearAll"
            text: Strings.valueOf("clear_filters")
            iconName: "filter_alt_off"
            color: Theme.primary
            onClicked: root.controller.clearAll()
        }
    }

    FlexibleGridView {
        columns: root.isLandscape ? 2 : 1

        AdvancedSearchField {
            controller: root.controller
            column: "title"
            label: Strings.valueOf("item_name")
        }

        AdvancedSearchField {
            controller: root.controller
            column: "id"
            label: Strings.valueOf("item_code")
        }

        AdvancedSearchField {
            controller: root.controller
            column: "itemGroupId"
            label: Strings.valueOf("item_group")
            options: root.controller.itemGroups
        }

        AdvancedSearchField {
            controller: root.controller
            column: "description"
            label: Strings.valueOf("item_description")
            visible: root.isLandscape
        }

        AdvancedSearchField {
            controller: root.controller
            column: "brand"
            label: Strings.valueOf("brand")
            options: root.controller.brands
        }

        AdvancedSearchField {
            controller: root.controller
            column: "description"
            label: Strings.valueOf("item_description")
            visible: !root.isLandscape
        }

        AdvancedSearchField {
            controller: root.controller
            column: "companyPartsMovementCode"
            label: Strings.valueOf("company_parts_movement_code")
        }

        AdvancedSearchField {
            controller: root.controller
            column: "companyCostMarkupPercentage"
            label: Strings.valueOf("company_cost_markup_percentage")
        }

        AdvancedSearchField {
            controller: root.controller
            column: "companyGrossProfitCode"
            label: Strings.valueOf("company_gross_profit_code")
        }

        AdvancedSearchField {
            controller: root.controller
            column: "warehousePartsMovementCode"
            label: Strings.valueOf("branch_parts_movement_code")
        }

        AdvancedSearchField {
            controller: root.controller
            column: "warehouseGrossProfitCode"
            label: Strings.valueOf("branch_gross_profit_code")
        }

        AdvancedSearchField {
            controller: root.controller
            column: "warehouseCostMarkupPercentage"
            label: Strings.valueOf("branch_cost_markup_percentage")
        }
    }

    AppButton {
        objectName: "applyFilters"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        minimumWidth: 200
        text: "Filter"
        color: Theme.primary
        onClicked: root.controller.accept()
    }
}
