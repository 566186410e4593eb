pragma Singleton

import QtQuick

// The colours, durations and measures that every screen shares.
QtObject {
    readonly property color primary: "#EB5333"
    readonly property color amber: "#F9AD42"
    readonly property color red: "#F31717"
    readonly property color green: "#48A53A"
    readonly property color brightGreen: "#00BC35"
    readonly property color brightRed: "#FF2650"
    readonly property color blue: "#2C75E9"
    readonly property color grey: "#9E9E9E"
    readonly property color darkText: "#22242A"
    readonly property color lightCoral: "#F9CBC2"
    readonly property color lightGrey: "#EDECEC"
    readonly property color pageGrey: "#F7F7F8"
    readonly property color darkGrey: "#626262"
    readonly property color hint: "#8D92A3"
    readonly property color white: "#FFFFFF"
    readonly property color translucentWhite: "#73FFFFFF"
    readonly property color divider: "#1F000000"
    readonly property color focus: "#1F000000"
    readonly property color icon: "#73000000"
    readonly property color disabled: "#61000000"
    readonly property color disabledFill: "#CCC9C9"
    readonly property color barrier: "#8A000000"

    readonly property int shortAnimation: 120
    readonly property int animation: 200

    // The widest that a page's column of text and buttons grows on a wide window.
    readonly property int readableWidth: 600

    // What keeps such a column to the readable width, in the middle of a page this wide; never less than least.
    function sideMargin(pageWidth: real, least: real): real {
        return Math.max(least, (pageWidth - readableWidth) / 2)
    }
}
