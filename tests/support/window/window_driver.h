// Uses the real window as a person would: by pointer and keyboard, finding things by object name or by their text.
#pragma once

#include "kit/kit_window.h"
#include "kit/navigation/view_stack.h"
#include "support/base/testing.h"

#include <QKeyCombination>
#include <QQuickItem>

#include <set>

enum class Layout { Portrait, Landscape };

// Whatever looks for something waits until it is there, and ends the test with a list of what is on screen if it never
// comes. A name may be a path of object names, "cartLine/plus", and "cartLine[2]" is the third such item from the top.
// Only the top view can be acted on; texts are also looked for in the toasts.
//
// Every action and every reading first waits until the window is at rest: the tasks that were started have ended, views
// that were closed are gone, and a frame laid out nothing anew. So what a test reads is what the window settles on, in
// whatever frame the action's effects land.
class WindowDriver
{
public:
    // Shows the window, 400 x 800 or 1366 x 768.
    explicit WindowDriver(KitWindow &window, Layout layout = Layout::Portrait);

    void turn(Layout layout);
    // A window of another size than the layout's own.
    void resize(QSize size);

    QQuickItem *item(const QString &name);
    // These two wait only for the window to come to rest, not for the item.
    bool has(const QString &name) { return count(name) > 0; }
    int count(const QString &name);
    QVariant property(const QString &name, const char *property) { return item(name)->property(property); }
    QString text(const QString &name) { return property(name, "text").toString(); }

    // Waits until the item is enabled and at rest, scrolls it into view and clicks its centre.
    void click(const QString &name);
    void clickText(const QString &text);
    void clickAt(QPoint position);
    void drag(const QString &name, QPoint distance);

    // Key by key into whatever has the focus.
    void type(const QString &text);
    // Clicks the field and replaces its text.
    void fill(const QString &name, const QString &text);
    // Press and release: `press(Qt::Key_Return)`, `press(Qt::CTRL | Qt::Key_S)`.
    void press(QKeyCombination keys);
    // The object name of the item with the focus, or of its nearest named ancestor.
    QString focusedName() const;

    QStringList visibleTexts();
    bool shows(const QString &text);
    void waitForText(const QString &text);
    void waitForView(const QString &type);
    // Until the top view has been built, if it builds its content over several frames.
    void waitUntilBuilt();
    // Until the condition holds, then until the window is at rest. The condition is asked at every turn of the event
    // loop, so it may catch a state that only lasts a moment; the driver's own readings in it are taken at rest.
    void waitFor(const std::function<bool()> &condition, const QString &what);
    // Until the window is at rest. Tasks that wait on something only the test moves, such as a held answer or the
    // manual clock, are taken as settled once nothing has changed for a while.
    void settle();

    // The controller of the top view.
    template <typename T>
    T &controller()
    {
        waitFor([this] { return dynamic_cast<T *>(m_window.views().topController()); }, typeid(T).name());
        return *static_cast<T *>(m_window.views().topController());
    }

    // Once the picture is at rest, writes build/shots/<screen>-<portrait|landscape>-<en|ar>.png. Fails the test when a
    // text on it is a raw key.
    void shoot(const QString &screen);
    static QString shotsDirectory();

private:
    QList<QQuickItem *> itemsNamed(const QString &path) const;
    QList<QQuickItem *> readableItems() const;
    QStringList textsNow() const;
    void waitForNow(const std::function<bool()> &condition, const QString &what);
    // Until the condition holds of the window at rest.
    bool isEveryTaskWaiting(const std::vector<quint64> &tasks) const;
    void waitAtRestFor(const std::function<bool()> &condition, const QString &what);
    QPoint restingCentreOf(const std::function<QQuickItem *()> &find, const QString &what);
    void sendKey(int key, Qt::KeyboardModifiers modifiers, const QString &text);

    KitWindow &m_window;
    // Tasks that went on while the window stood still for long: they wait on the test or on the user, and a window
    // that waits with them is at rest.
    std::set<quint64> m_waitingTasks;
};
