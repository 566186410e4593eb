import QtQuick

// The root of every page and dialog. The view built on it declares `required property ... controller`.
FocusScope {
    id: root

    readonly property bool isLandscape: width > height

    function goBack() {
        // Only the view knows its controller's type, so the property cannot be declared here.
        Reflect.get(root, "controller").goBack();
    }
}
