// Key combinations that act on the release of their key, and tables of them.
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

#include <functional>
#include <vector>

class QKeyEvent;

struct KeyboardShortcut
{
    int key = 0;
    bool shift = false;
    bool alt = false;
    bool control = false;

    // Whether the event is of this key with exactly these modifiers, be it a press, a repeat or a release. Under a
    // layout without Latin letters a key counts as the one in its place on the English layout.
    bool isKeyOf(const QKeyEvent &event) const;
};

// Whether the event is the release, and no repeat, of the shortcut.
bool match(const QKeyEvent &event, const KeyboardShortcut &shortcut);

// A controller's shortcuts, which its view hands to a ShortcutScope.
class ShortcutTable : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    struct Entry
    {
        KeyboardShortcut shortcut;
        std::function<void()> action;
    };

    using QObject::QObject;

    // Of two entries for one combination the first wins.
    void add(KeyboardShortcut shortcut, std::function<void()> action);
    const std::vector<Entry> &entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

// Runs the action of the first shortcut that matches. False when there is none.
bool matchShortcuts(const std::vector<ShortcutTable::Entry> &table, const QKeyEvent &event);
