import QtQuick
import QtQuick.Layouts
import DodoRAV.Kit

// Something about the line that cannot be changed, as compact as the fields around it.
ItemInfoWidget {
    horizontalPadding: 0
    verticalDensity: -4
    titleLabel.size: 12
    titleLabel.bold: true
    subtitleLabel.topPadding: 6
    subtitleLabel.bottomPadding: 6
    Layout.preferredWidth: 200
}
