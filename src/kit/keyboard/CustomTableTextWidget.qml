import QtQuick
import DodoRAV.Kit

// The text of a table cell.
AppText {
    padding: 4
    verticalAlignment: Text.AlignVCenter
}
