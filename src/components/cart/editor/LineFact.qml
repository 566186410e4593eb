import QtQuick
import QtQuick.Layouts
import DodoRAV.Components.Cart
import DodoRAV.Kit

// Something about the line that cannot be changed, as compact as the fields around it.
ItemInfoWidget {
    horizontalPadding: 0
    verticalDensity: -4
    titleLabel.size: 12
    titleLabel.bold: true
    Layout.preferredWidth: 200
}
