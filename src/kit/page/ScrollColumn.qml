import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import DodoRAV.Kit

// A column layout that scrolls when its children do not fit, and keeps the focused one in view.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    property real padding: 0
    property real horizontalPadding: padding
    property real verticalPadding: padding
    // On, the column is at least as high as the view, for children with `Layout.fillHeight`.
    property bool stretches: false
    // On, the column is as high as the view, so that a list in it with `Layout.fillHeight` gives up what does not fit
    // and scrolls by itself.
    property bool fitsView: false
    readonly property Item focusedItem: Window.activeFocusItem

    function reveal(item: Item) {
        let ancestor = item;
        while (ancestor && ancestor !== column)
            ancestor = ancestor.parent;
        if (!ancestor || item.height > height)
            return;
        const top = item.mapToItem(contentItem, 0, 0).y;
        scrollTo(Math.min(top - 8, Math.max(contentY, top + item.height + 8 - height)));
    }

    function scrollTo(position: real) {
        contentY = Math.max(0, Math.min(position, contentHeight - height));
    }

    implicitHeight: column.implicitHeight + 2 * verticalPadding
    contentWidth: width
    contentHeight: column.height + 2 * verticalPadding
    interactive: contentHeight > height + 1
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: AppScrollBar {}
    Keys.onPressed: event => {
        const steps = {
            [Qt.Key_Up]: -40,
            [Qt.Key_Down]: 40,
            [Qt.Key_PageUp]: -height,
            [Qt.Key_PageDown]: height
        };
        event.accepted = interactive && event.key in steps && !(event.modifiers & ~Qt.KeypadModifier);
        if (event.accepted)
            scrollTo(contentY + steps[event.key]);
    }
    onFocusedItemChanged: {
        if (interactive)
            reveal(focusedItem);
    }

    AppUnFocusWidget {}

    ColumnLayout {
        id: column

        x: root.horizontalPadding
        y: root.verticalPadding
        width: root.width - 2 * root.horizontalPadding
        height: root.fitsView ? root.height - 2 * root.verticalPadding : root.stretches ? Math.max(implicitHeight, root.height - 2 * root.verticalPadding) : implicitHeight
        spacing: 0
    }
}
