// Prepares Qt Quick for the kit and makes its window.
#pragma once

#include <QQmlEngine>

#include <memory>

class QQuickWindow;
class ViewStack;

// Owns the QML engine and the AppWindow, which starts hidden.
class KitWindow
{
public:
    KitWindow();
    ~KitWindow();

    QQmlEngine &engine() { return *m_engine; }
    QQuickWindow &window() { return *m_window; }
    ViewStack &views() { return *m_views; }

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    ViewStack *m_views = nullptr;
};
