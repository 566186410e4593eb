import QtQuick
import DodoRAV.Kit
import DodoRAV.Components.Items

ToolButtonWidget {
    objectName: "variants"
    text: Strings.valueOf("item_variants")
    iconName: "alt_route"
}
