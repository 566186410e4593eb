#include "kit/keyboard/keyboard_shortcut.h"

#include "core/lists.h"

#include <QKeyEvent>

namespace {

// Zero for a key that carries no letter or slash on the English layout.
int englishKeyOf(const QKeyEvent &event)
{
    // The letter rows by PC scan code, which X11 and Wayland report with 8 added.
#ifdef Q_OS_WIN
    constexpr quint32 firstCode = 16;
#else
    constexpr quint32 firstCode = 24;
#endif
    constexpr std::string_view keys = "QWERTYUIOP    ASDFGHJKL     ZXCVBNM  /";
    const quint32 position = event.nativeScanCode() - firstCode;
    return position < keys.size() && keys[position] != ' ' ? keys[position] : 0;
}

int logicalKeyOf(const QKeyEvent &event)
{
    const int key = event.key();
    if (key == Qt::Key_Enter)
        return Qt::Key_Return;
    const bool isCommand = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    const bool isOfOtherScript = key > Qt::Key_ydiaeresis && key < Qt::Key_Escape;
    return isCommand && isOfOtherScript ? englishKeyOf(event) : key;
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
    m_entries.push_back({shortcut, std::move(action)});
}

bool matchShortcuts(const std::vector<ShortcutTable::Entry> &table, const QKeyEvent &event)
{
    const auto *entry = firstWhere(table, [&](const auto &candidate) { return match(event, candidate.shortcut); });
    if (entry)
        entry->action();
    return entry != nullptr;
}
