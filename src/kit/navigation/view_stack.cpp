#include "kit/navigation/view_stack.h"

#include "core/logging.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QStyleHints>

#include <stdexcept>

namespace {

class ViewScope : public QQuickItem
{
public:
    ViewScope(QQuickItem *stack, std::shared_ptr<Controller> controller)
        : QQuickItem(stack), m_controller(std::move(controller))
    {
        setFlag(ItemIsFocusScope);
        // What a view does not take must not fall through to the one beneath it.
        setAcceptedMouseButtons(Qt::AllButtons);
        setAcceptHoverEvents(true);
    }

    // The view goes first, so that its bindings never see the controller vanish.
    ~ViewScope() override { qDeleteAll(findChildren<QQuickItem *>(Qt::FindDirectChildrenOnly)); }

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void wheelEvent(QWheelEvent *event) override { event->accept(); }
    void geometryChange(const QRectF &geometry, const QRectF &oldGeometry) override
    {
        QQuickItem::geometryChange(geometry, oldGeometry);
        for (QQuickItem *view : childItems())
            view->setSize(geometry.size());
    }

private:
    std::shared_ptr<Controller> m_controller;
};

// What the view has told its stack, unless it has told nothing.
ViewStackAttached *toldBy(const QQuickItem *view)
{
    return view ? qobject_cast<ViewStackAttached *>(qmlAttachedPropertiesObject<ViewStack>(view, false)) : nullptr;
}

} // namespace

void ViewStackAttached::setBuilding(bool isBuilding)
{
    if (isBuilding == m_isBuilding)
        return;
    m_isBuilding = isBuilding;
    emit isBuildingChanged();
}

ViewStack::ViewStack(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemIsFocusScope);
}

ViewStack::~ViewStack() = default;

Task<bool> ViewStack::push(View view)
{
    return present(std::move(view), true);
}

Task<bool> ViewStack::showDialog(View view)
{
    return present(std::move(view), false);
}

Task<bool> ViewStack::pushNamed(QString route, std::any arguments)
{
    const View view = m_routes(route, arguments);
    co_return co_await present(view, !view.isDialog);
}

void ViewStack::popToFirst()
{
    while (m_layers.size() > 1)
        topController()->close();
}

void ViewStack::resetTo(QString route)
{
    closeAll();
    startTask(discardResult(pushNamed(route)));
}

void ViewStack::closeAll()
{
    while (Controller *top = topController())
        top->close();
}

QStringList ViewStack::viewTypes() const
{
    QStringList types;
    for (const Layer &layer : m_layers)
        types << layer.view.type;
    return types;
}

Controller *ViewStack::topController() const
{
    return m_layers.empty() ? nullptr : m_layers.back().view.controller.get();
}

bool ViewStack::isBuilding(const QQuickItem *view)
{
    const auto *attached = toldBy(view);
    return attached && attached->isBuilding();
}

Task<bool> ViewStack::present(View view, bool isPage)
{
    Controller *controller = view.controller.get();
    if (controller->isClosed())
        co_return false;

    const Layer layer{view, isPage, createScope(view)};
    m_layers.push_back(layer);
    connect(controller, &Controller::closed, this, [this, controller](bool accepted) { remove(controller, accepted); });
    arrange();
    makeLogger("Navigation").debug("Showing " + view.type);
    controller->load();
    const WaitingOnUser untilClosed;
    co_return co_await layer.outcome;
}

QQmlComponent &ViewStack::componentOf(const QString &type)
{
    QQmlComponent *&component = m_components[type];
    if (!component) {
        QDirIterator files(":/qml", {type + ".qml"}, QDir::Files, QDirIterator::Subdirectories);
        const QUrl url("qrc" + (files.hasNext() ? files.next() : ":/qml/" + type + ".qml"));
        component = new QQmlComponent(qmlEngine(this), url, this);
    }
    return *component;
}

QQuickItem *ViewStack::createScope(const View &view)
{
    QQmlComponent &component = componentOf(view.type);
    auto *item = component.isReady() ? qobject_cast<QQuickItem *>(component.beginCreate(qmlContext(this))) : nullptr;
    if (!item) {
        // A warning too, since nobody may be awaiting this view.
        qWarning().noquote() << "Cannot show" << view.type + ".qml:" << component.errorString();
        throw std::runtime_error(component.errorString().toStdString());
    }

    auto *scope = new ViewScope(this, view.controller);
    item->setParent(scope);
    item->setParentItem(scope);
    // A view that is no focus scope leaves the focus to whichever of its controls asks for it.
    item->setFocus(item->isFocusScope());
    scope->setSize(size());
    QQmlEngine::setObjectOwnership(view.controller.get(), QQmlEngine::CppOwnership);
    component.setInitialProperties(item, {{"controller", QVariant::fromValue(view.controller.get())}});
    component.completeCreate();
    if (component.isError())
        qWarning().noquote() << component.errorString();
    // Once the view's other bindings have followed too, so that what it has just shown can take the keyboard.
    if (auto *attached = toldBy(item))
        connect(attached, &ViewStackAttached::isBuildingChanged, this, &ViewStack::arrange, Qt::QueuedConnection);
    return scope;
}

void ViewStack::remove(const Controller *controller, bool accepted)
{
    const auto found =
        std::ranges::find(m_layers, controller, [](const Layer &layer) { return layer.view.controller.get(); });
    if (found == m_layers.end())
        return;
    const Layer layer = std::move(*found);

    // A page takes its dialogs with it. An error dialog that another dialog caused stays to be read.
    std::vector<std::shared_ptr<Controller>> dialogs;
    for (auto above = std::next(found); layer.isPage && above != m_layers.end() && !above->isPage; ++above)
        dialogs.push_back(above->view.controller);
    m_layers.erase(found);
    for (const auto &dialog : dialogs)
        dialog->close();

    layer.scope->setVisible(false);
    layer.scope->deleteLater();
    arrange();
    layer.outcome.resolve(accepted);
}

void ViewStack::arrange()
{
    bool isCovered = false;
    for (auto layer = m_layers.rbegin(); layer != m_layers.rend(); ++layer) {
        layer->scope->setVisible(!isCovered);
        isCovered = isCovered || (layer->isPage && !isBuilding(layer->scope->childItems().value(0)));
    }
    if (!m_layers.empty())
        m_layers.back().scope->forceActiveFocus();
    // Once the built view has put the focus where it wants it.
    if (!m_heldKeys.empty() && !isTopBuilding())
        QMetaObject::invokeMethod(this, &ViewStack::giveHeldKeys, Qt::QueuedConnection);
}

bool ViewStack::isTopBuilding() const
{
    return !m_layers.empty() && isBuilding(m_layers.back().scope->childItems().value(0));
}

void ViewStack::giveHeldKeys()
{
    if (isTopBuilding() || !window())
        return;
    m_isGivingHeldKeys = true;
    const auto given = qScopeGuard([this] { m_isGivingHeldKeys = false; });
    for (const auto &key : std::exchange(m_heldKeys, {}))
        QCoreApplication::sendEvent(window(), key.get());
}

void ViewStack::geometryChange(const QRectF &geometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(geometry, oldGeometry);
    for (const Layer &layer : m_layers)
        layer.scope->setSize(geometry.size());
}

void ViewStack::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window)
        data.window->installEventFilter(this);
}

void ViewStack::keyPressEvent(QKeyEvent *event)
{
    const bool isOnDialog = !m_layers.empty() && !m_layers.back().isPage;
    event->setAccepted(event->key() == Qt::Key_Back || (isOnDialog && event->key() == Qt::Key_Escape));
    if (!event->isAccepted() || event->isAutoRepeat())
        return;
    if (isOnDialog || m_layers.size() > 1)
        topController()->goBack();
    else
        window()->close();
}

bool ViewStack::eventFilter(QObject *, QEvent *event)
{
    if (m_layers.empty())
        return false;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        return isMeantForEarlierView(*static_cast<QMouseEvent *>(event));
    if (event->type() == QEvent::TouchBegin || event->type() == QEvent::TouchUpdate || event->type() == QEvent::TouchEnd
        || event->type() == QEvent::TouchCancel)
        return isMeantForEarlierView(*static_cast<QTouchEvent *>(event));
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    if (!m_isGivingHeldKeys && (isTopBuilding() || !m_heldKeys.empty())) {
        m_heldKeys.emplace_back(static_cast<QKeyEvent *>(event)->clone());
        return true;
    }

    // Shortcuts act on the release, which must not reach another view than the one that the press was meant for.
    const auto *key = static_cast<QKeyEvent *>(event);
    if (event->type() == QEvent::KeyRelease) {
        const bool isForeign =
            m_pressedOn.contains(key->key()) && m_pressedOn.value(key->key()) != m_layers.back().scope;
        // The key's next press may never get here: a ShortcutScope takes those with Alt.
        if (!key->isAutoRepeat())
            m_pressedOn.remove(key->key());
        return isForeign;
    }
    if (!key->isAutoRepeat())
        m_pressedOn.insert(key->key(), m_layers.back().scope);

    // A view beneath may have taken the focus back, say when its work ended. It must not get the keys of a dialog.
    const QQuickItem *focused = window()->activeFocusItem();
    if ((!focused || isAncestorOf(focused)) && !m_layers.back().scope->hasActiveFocus())
        arrange();

    const bool isTab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    return isTab && keepTabInsideTop(key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier));
}

// True when the focus was moved here, because Qt's own step would have left the top view.
bool ViewStack::keepTabInsideTop(bool forward)
{
    const QQuickItem *top = m_layers.back().scope;
    QQuickItem *focused = window()->activeFocusItem();
    if (!top->hasActiveFocus())
        return false;

    QSet<QQuickItem *> skipped;
    QQuickItem *next = focused->nextItemInFocusChain(forward);
    for (; next && !top->isAncestorOf(next) && !skipped.contains(next); next = next->nextItemInFocusChain(forward))
        skipped.insert(next);
    if (skipped.isEmpty() && focused->activeFocusOnTab())
        return false;
    if (next && top->isAncestorOf(next))
        next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool ViewStack::isMeantForEarlierView(const QSinglePointEvent &press)
{
    return isSecondHalfForEarlierView(press.timestamp(), press.globalPosition(),
                                      QGuiApplication::styleHints()->mouseDoubleClickDistance());
}

// The moves and the lift of a touch go where its first point went, so a dropped tap is dropped whole. Accepted, it is
// not turned into a click either.
bool ViewStack::isMeantForEarlierView(QTouchEvent &touch)
{
    if (touch.type() == QEvent::TouchBegin && !touch.points().isEmpty())
        m_isDroppingTouch = isSecondHalfForEarlierView(touch.timestamp(), touch.points().front().globalPosition(),
                                                       QGuiApplication::styleHints()->touchDoubleTapDistance());
    const bool isDropped = m_isDroppingTouch;
    if (touch.type() == QEvent::TouchEnd || touch.type() == QEvent::TouchCancel)
        m_isDroppingTouch = false;
    if (isDropped)
        touch.accept();
    return isDropped;
}

// When the first half of a double click or tap opens or closes a view, the second would press whatever lies there now.
bool ViewStack::isSecondHalfForEarlierView(quint64 time, QPointF position, int distance)
{
    const bool isSecondHalf =
        time - m_lastClick.time < static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval())
        && (position - m_lastClick.position).manhattanLength() <= distance;
    if (isSecondHalf && m_lastClick.scope != m_layers.back().scope)
        return true;
    m_lastClick = {time, position, m_layers.back().scope};
    return false;
}
