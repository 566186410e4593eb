/*
 * Holds the controller's listening handle only while the parent item is visible and its layer in
 * the view stack has the focus. Changes of either, of the scene or of the parent lead to follow(),
 * which decides afresh.
 */
#include "components/scanner/scanner_listener.h"

#include "kit/navigation/view_stack.h"

ScannerListener::ScannerListener(QQuickItem *parent) : QQuickItem(parent)
{
    // It takes no cell in a layout.
    setVisible(false);
}

void ScannerListener::setController(ScannerController *controller)
{
    m_controller = controller;
    // follow() keeps a handle that it finds, and this one belongs to the previous controller.
    m_listening.reset();
    follow();
}

void ScannerListener::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemParentHasChanged)
        follow();
}

// The view stack gives the focus to the layer of its top view.
QQuickItem *ScannerListener::layer() const
{
    QQuickItem *item = parentItem();
    while (item && !qobject_cast<ViewStack *>(item->parentItem()))
        item = item->parentItem();
    // Null when no ancestor stands directly in a ViewStack; follow() then stops listening.
    return item;
}

void ScannerListener::follow()
{
    const QQuickItem *own = window() ? layer() : nullptr;
    if (own) {
        // follow() runs many times for the same items, and must not connect to them twice.
        connect(own, &QQuickItem::focusChanged, this, &ScannerListener::follow, Qt::UniqueConnection);
        connect(parentItem(), &QQuickItem::visibleChanged, this, &ScannerListener::follow, Qt::UniqueConnection);
    }
    if (!m_controller || !own || !own->hasFocus() || !parentItem()->isVisible())
        m_listening.reset();
    else if (!m_listening)
        m_listening = m_controller->listen();
}
