import QtQuick
import DodoRAV.Kit

// A type-ahead field whose owner finds the `suggestions` and keeps the text, which it sets to the chosen one's title.
PrimaryTextFormField {
    id: root

    property alias suggestions: popup.suggestions
    property bool isOutlined: false
    property bool wantsSuggestions: false

    // When the list opens, and after every keystroke.
    signal suggestionsRequested(string text)
    signal selected(int index)

    function suggest() {
        wantsSuggestions = true;
        popup.highlightedIndex = -1;
        suggestionsRequested(text);
    }

    function step(steps: int) {
        if (!wantsSuggestions)
            suggest();
        popup.highlightedIndex = Math.max(0, Math.min(suggestions.length - 1, popup.highlightedIndex + steps));
    }

    function take(index: int) {
        wantsSuggestions = false;
        selected(index);
        deselect();
    }

    // Enter takes the highlighted suggestion, or else the one that was typed in full or is the only one left.
    function takeByKey(event: KeyEvent) {
        const typed = suggestions.length === 1 ? 0 : Array.from(suggestions).indexOf(text);
        const index = popup.highlightedIndex >= 0 ? popup.highlightedIndex : typed;
        event.accepted = popup.visible && index >= 0 && index < suggestions.length;
        if (event.accepted)
            take(index);
    }

    font.weight: Font.Bold
    underlineWidth: isOutlined ? 0 : activeFocus ? 2 : 1
    inset: isOutlined ? 12 : 0
    Accessible.role: Accessible.ComboBox
    Keys.onDownPressed: step(1)
    Keys.onUpPressed: step(-1)
    Keys.onReturnPressed: event => takeByKey(event)
    Keys.onEnterPressed: event => takeByKey(event)
    Keys.onEscapePressed: event => {
        event.accepted = popup.visible;
        wantsSuggestions = false;
    }
    onTextEdited: suggest()
    onReleased: suggest()
    onActiveFocusChanged: wantsSuggestions = wantsSuggestions && activeFocus

    Rectangle {
        width: root.width
        height: root.height - root.footHeight
        visible: root.isOutlined
        radius: 10
        color: "transparent"
        border.color: root.activeFocus ? Theme.primary : Theme.grey
    }

    SuggestionPopup {
        id: popup

        field: root
        bold: true
        visible: root.wantsSuggestions && root.activeFocus && suggestions.length > 0
        onPicked: index => root.take(index)
    }
}
