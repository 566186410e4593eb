import QtQuick
import DodoRAV.Kit

// A text field that suggests those of its `options` that contain the text, and settles on one of them.
PrimaryTextFormField {
    id: root

    property alias options: completion.options
    // Opened by a click, by typing or by an arrow key, so that a form's first field does not cover the others unasked.
    property bool wantsSuggestions: false

    // On a pick, on Enter and on leaving the field: the position in `options`, or -1 for no valid choice.
    signal settled(int index)

    function settle() {
        const option = completion.settledOption();
        show(option);
        wantsSuggestions = false;
        settled(option);
    }

    // Edits as the user would, which leaves the owner's binding of `text` in place and tells the owner.
    function show(option: int) {
        const wanted = completion.options[option];
        if (option < 0 || wanted === text)
            return;
        const typedLength = length;
        insert(typedLength, wanted);
        remove(0, typedLength);
        textEdited();
    }

    function take(suggestion: int) {
        show(completion.pick(suggestion));
        focus = false;
    }

    function step(steps: int) {
        if (wantsSuggestions)
            completion.moveHighlight(steps);
        wantsSuggestions = true;
    }

    Accessible.role: Accessible.ComboBox
    Keys.onDownPressed: step(1)
    Keys.onUpPressed: step(-1)
    Keys.onReturnPressed: take(completion.highlightedIndex)
    Keys.onEnterPressed: take(completion.highlightedIndex)
    Keys.onEscapePressed: event => {
        event.accepted = popup.visible;
        wantsSuggestions = false;
    }
    onTextEdited: wantsSuggestions = true
    onReleased: wantsSuggestions = true
    onActiveFocusChanged: {
        // Turning to another window, or closing the view, is not leaving the field.
        if (!activeFocus && visible && Window.active)
            settle();
    }

    AutoComplete {
        id: completion

        text: root.text
    }

    SuggestionPopup {
        id: popup

        field: root
        suggestions: completion.suggestions
        highlightedIndex: completion.highlightedIndex
        visible: root.wantsSuggestions && root.activeFocus && completion.suggestions.length > 0
        onPicked: index => root.take(index)
    }
}
