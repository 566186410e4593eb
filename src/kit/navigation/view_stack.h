// The pages and dialogs of the window, one above the other.
#pragma once

#include "core/navigator.h"

#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <memory>
#include <vector>

class QQmlComponent;

// What a view tells the stack that holds it, as `ViewStack.isBuilding: ...` on its root.
class ViewStackAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isBuilding READ isBuilding WRITE setBuilding NOTIFY isBuildingChanged)

public:
    using QObject::QObject;

    // While the view builds its content over several frames, the page beneath stays in sight. The new view has the
    // scanner all the same, and the keys typed meanwhile reach it once it is built, in their order.
    bool isBuilding() const { return m_isBuilding; }
    void setBuilding(bool isBuilding);

signals:
    void isBuildingChanged();

private:
    bool m_isBuilding = false;
};

// Every view fills the window; a dialog draws its own barrier. Only the top view has the keyboard: Tab stays inside it,
// and the Back key, on a dialog also Escape, goes to its controller's goBack(). Back on the only page ends the program.
// A double click or a double tap acts on one view only.
class ViewStack : public QQuickItem, public Navigator
{
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(ViewStackAttached)

public:
    using RouteTable = std::function<View(const QString &route, const std::any &arguments)>;

    explicit ViewStack(QQuickItem *parent = nullptr);
    ~ViewStack() override;

    void setRouteTable(RouteTable routes) { m_routes = std::move(routes); }

    Task<bool> push(View view) override;
    Task<bool> showDialog(View view) override;
    Task<bool> pushNamed(QString route, std::any arguments = {}) override;
    void popToFirst() override;
    void resetTo(QString route) override;

    void closeAll();

    // The QML types of the open views, bottom first.
    QStringList viewTypes() const;

    // Null when nothing is open.
    Controller *topController() const;

    // The root item of a view.
    static bool isBuilding(const QQuickItem *view);
    static ViewStackAttached *qmlAttachedProperties(QObject *view) { return new ViewStackAttached(view); }

protected:
    void geometryChange(const QRectF &geometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Layer
    {
        View view;
        bool isPage = false;
        // The focus scope that holds the view's item, and so remembers which control had the focus.
        QQuickItem *scope = nullptr;
        Deferred<bool> outcome;
    };

    struct Click
    {
        quint64 time = 0;
        QPointF position;
        QPointer<QQuickItem> scope;
    };

    Task<bool> present(View view, bool isPage);
    QQmlComponent &componentOf(const QString &type);
    QQuickItem *createScope(const View &view);
    void remove(const Controller *controller, bool accepted);
    void arrange();
    bool isTopBuilding() const;
    void giveHeldKeys();
    bool keepTabInsideTop(bool forward);
    bool isMeantForEarlierView(const QSinglePointEvent &press);
    bool isMeantForEarlierView(QTouchEvent &touch);
    bool isSecondHalfForEarlierView(quint64 time, QPointF position, int distance);

    RouteTable m_routes;
    QHash<QString, QQmlComponent *> m_components;
    std::vector<Layer> m_layers;
    QHash<int, QPointer<QQuickItem>> m_pressedOn;
    Click m_lastClick;
    // The touch that began as the second half of a double tap, until its last finger is lifted.
    bool m_isDroppingTouch = false;
    // Typed while the top view was still being built, which then had no control to take them. Later keys wait behind
    // them.
    std::vector<std::unique_ptr<QKeyEvent>> m_heldKeys;
    bool m_isGivingHeldKeys = false;
};
