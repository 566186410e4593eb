/*
 * Decides whether a key event belongs to a shortcut and runs the first matching entry of a table.
 * The event's key is normalized, then compared together with Shift, Alt and Control, and match()
 * lets only a true release through.
 */
#include "kit/keyboard/keyboard_shortcut.h"

#include "core/lists.h"
#include "platform/keyboard_layout.h"

#include <QKeyEvent>

namespace {

int logicalKeyOf(const QKeyEvent &event)
{
    const int key = event.key();
    // Qt reports the keypad's Enter apart from Return. isKeyOf() maps the shortcut's key the same
    // way, so either key fits either spelling.
    if (key == Qt::Key_Enter)
        return Qt::Key_Return;
    const bool isCommand = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    // Characters beyond Latin-1 lie between these two codes, below Qt's special keys. A Cyrillic
    // letter held with Control is therefore looked up by its English character, while without
    // Control or Alt it keeps its own code.
    const bool isOfOtherScript = key > Qt::Key_ydiaeresis && key < Qt::Key_Escape;
    return isCommand && isOfOtherScript ? englishCharacterOf(event).toUpper().unicode() : key;
}

} // namespace

bool KeyboardShortcut::isKeyOf(const QKeyEvent &event) const
{
    const Qt::KeyboardModifiers held = event.modifiers();
    return logicalKeyOf(event) == (key == Qt::Key_Enter ? Qt::Key_Return : key)
           && held.testFlag(Qt::ShiftModifier) == shift && held.testFlag(Qt::AltModifier) == alt
           && held.testFlag(Qt::ControlModifier) == control;
}

bool match(const QKeyEvent &event, const KeyboardShortcut &shortcut)
{
    return event.type() == QEvent::KeyRelease && !event.isAutoRepeat() && shortcut.isKeyOf(event);
}

void ShortcutTable::add(KeyboardShortcut shortcut, std::function<void()> action)
{
    // Entries are searched in the order they were added.
    m_entries.push_back({shortcut, std::move(action)});
}

bool matchShortcuts(const std::vector<ShortcutTable::Entry> &table, const QKeyEvent &event)
{
    const auto *entry = firstWhere(table, [&](const auto &candidate) { return match(event, candidate.shortcut); });
    if (entry)
        entry->action();
    return entry != nullptr;
}
