// Makes shortcuts act while the focus is on or inside an item.
#pragma once

#include "kit/keyboard/keyboard_shortcut.h"

#include <QPointer>
#include <QQuickItem>

// One shortcut of the ShortcutScope around it.
class KeyShortcut : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int key MEMBER key)
    Q_PROPERTY(bool shift MEMBER shift)
    Q_PROPERTY(bool alt MEMBER alt)
    Q_PROPERTY(bool control MEMBER control)
    Q_PROPERTY(bool enabled MEMBER enabled)

public:
    int key = 0;
    bool shift = false;
    bool alt = false;
    bool control = false;
    bool enabled = true;

signals:
    void activated();
};

//     ShortcutScope {
//         target: root
//         table: root.controller.shortcuts
//         KeyShortcut { key: Qt.Key_F; alt: true; onActivated: search.forceActiveFocus() }
//     }
//
// A key without Ctrl or Alt acts only when no control took its press: Delete in a text field deletes no line, and the
// Enter that opened a form does not submit it.
class ShortcutScope : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget REQUIRED)
    Q_PROPERTY(ShortcutTable *table MEMBER m_table)

public:
    explicit ShortcutScope(QQuickItem *parent = nullptr);

    QQuickItem *target() const { return m_target; }
    void setTarget(QQuickItem *target);

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<ShortcutTable::Entry> entries() const;
    bool isListed(const QKeyEvent &event) const;
    bool takesFromWindow(const QKeyEvent &event) const;
    bool takesFromTarget(const QKeyEvent &event);

    QPointer<QQuickItem> m_target;
    ShortcutTable *m_table = nullptr;
    int m_pressedKey = 0;
};
