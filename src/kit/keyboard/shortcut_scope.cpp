/*
 * Filters the key events of the target item and of its window, so that shortcuts act on a key's
 * release. The window's filter keeps listed presses with Alt from the focused control, while the
 * target's filter sees what the controls inside let through. A press taken there is remembered in
 * m_pressedKey, and the release is matched against entries(), which joins the table with the
 * enabled KeyShortcut children.
 */
#include "kit/keyboard/shortcut_scope.h"

#include <QQuickWindow>

ShortcutScope::ShortcutScope(QQuickItem *parent) : QQuickItem(parent)
{
    // It takes no cell in a layout.
    setVisible(false);
}

void ShortcutScope::setTarget(QQuickItem *target)
{
    // An old target that kept the filter would have its keys treated as the window's, since it no
    // longer equals m_target.
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    if (m_target)
        m_target->installEventFilter(this);
}

void ShortcutScope::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window)
        data.window->installEventFilter(this);
}

bool ShortcutScope::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || !m_target || !isEnabled())
        return false;
    const auto &key = *static_cast<QKeyEvent *>(event);
    if (watched == m_target)
        return takesFromTarget(key);
    // The window sees a press first; it counts only if it then comes through to the target.
    if (key.type() == QEvent::KeyPress && key.key() == m_pressedKey)
        m_pressedKey = 0;
    return takesFromWindow(key);
}

std::vector<ShortcutTable::Entry> ShortcutScope::entries() const
{
    auto entries = m_table ? m_table->entries() : std::vector<ShortcutTable::Entry>();
    for (KeyShortcut *child : findChildren<KeyShortcut *>(Qt::FindDirectChildrenOnly)) {
        if (child->enabled)
            entries.push_back(
                {{child->key, child->shift, child->alt, child->control}, [child] { emit child->activated(); }});
    }
    return entries;
}

bool ShortcutScope::isListed(const QKeyEvent &event) const
{
    return std::ranges::any_of(entries(), [&](const auto &entry) { return entry.shortcut.isKeyOf(event); });
}

// A text field would type the letter of Alt+S.
bool ShortcutScope::takesFromWindow(const QKeyEvent &event) const
{
    if (event.type() != QEvent::KeyPress || !event.modifiers().testFlag(Qt::AltModifier) || !window())
        return false;
    const QQuickItem *focused = window()->activeFocusItem();
    return (focused == m_target || m_target->isAncestorOf(focused)) && isListed(event);
}

bool ShortcutScope::takesFromTarget(const QKeyEvent &event)
{
    if (!isListed(event))
        return false;
    if (event.type() == QEvent::KeyPress) {
        m_pressedKey = event.key();
        return true;
    }
    // A press with Alt was already taken at the window and never reached m_pressedKey, so a
    // command goes by its release alone. A plain key needs its press: Delete used up by a text
    // field is not in m_pressedKey, and its release does nothing.
    const bool isCommand = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    return (isCommand || m_pressedKey == event.key()) && matchShortcuts(entries(), event);
}
