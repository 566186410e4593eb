pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit
import DodoRAV.Components.Stock

// The picking locations of a cart line. It stays open after a choice.
AdaptiveDialog {
    id: root

    required property PickingLocationsCubit controller

    padding: 12
    spacing: 12
    sheetHeight: height / 2
    title: isSheet ? "" : Strings.valueOf("picking_location")
    Accessible.name: Strings.valueOf("picking_location")

    DebouncedSearchField {
        objectName: "search"
        visible: root.controller.isSearchable
        focus: visible
        search: root.controller.search
        placeholderText: Strings.valueOf("picking_location_search_hint")
    }

    PagedListView {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        focus: !root.controller.isSearchable
        spacing: 8
        paging: root.controller.locations

        delegate: CustomListTile {
            id: tile

            required property int index
            required property string locationId
            required property string quantity
            required property bool isSelected

            objectName: "location"
            width: list.width
            radius: 12
            dense: true
            selected: isSelected
            color: Theme.pageGrey
            selectedTileColor: Theme.primary
            title: locationId
            titleLabel.size: 14
            titleLabel.bold: true
            titleLabel.color: isSelected ? Theme.pageGrey : Theme.primary
            subtitle: root.controller.isSearchable ? "" : quantity
            subtitleLabel.color: isSelected ? Theme.pageGrey : Theme.darkGrey
            onClicked: root.controller.choose(index)

            leading: Icon {
                name: "location_on"
                color: tile.titleLabel.color
            }
        }
    }
}
