/*
 * Drives a window with synthetic pointer and key events and reads back its tree of visible items.
 * An action finds its target, waits until its centre holds still inside the window, sends the
 * events and then settles. Settling compares snapshots of the window frame by frame and weighs
 * them against the tasks still running. The waits that can fail with a list of views and texts go
 * through waitForNow(), which must itself read without settling.
 */
#include "support/window/window_driver.h"

#include "core/localizations.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Depth first, a parent before its children. A hidden item cuts off its whole subtree, and a null
// root adds nothing, so callers can pass on a top view that is not there yet.
void collectVisible(QQuickItem *item, QList<QQuickItem *> &items)
{
    if (!item || !item->isVisible())
        return;
    items << item;
    for (QQuickItem *child : item->childItems())
        collectVisible(child, items);
}

QList<QQuickItem *> visibleItemsOf(QQuickItem *root)
{
    QList<QQuickItem *> items;
    collectVisible(root, items);
    return items;
}

// The stack holds each view in an item of its own, the newest last, and hides those that are covered or closing. A view
// that is still being built has nothing to find yet.
QQuickItem *topViewOf(const QQuickItem &stack)
{
    const auto layers = stack.childItems();
    // From the newest layer down, so the first visible one is the view on top.
    for (auto layer = layers.crbegin(); layer != layers.crend(); ++layer) {
        if ((*layer)->isVisible()) {
            QQuickItem *view = (*layer)->childItems().value(0);
            return ViewStack::isBuilding(view) ? nullptr : view;
        }
    }
    return nullptr;
}

QString textOf(const QQuickItem *item)
{
    const bool drawsText =
        item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    return drawsText ? item->property("text").toString() : QString();
}

bool isIcon(const QQuickItem *item)
{
    return item->property("font").value<QFont>().family().startsWith("Material");
}

// Not of boundingRect(), which for a text field is that of its text.
QPointF middleOf(const QQuickItem *item)
{
    return {item->width() / 2, item->height() / 2};
}

QPoint centreOf(const QQuickItem *item)
{
    return item->mapToScene(middleOf(item)).toPoint();
}

// Goes through all the flickable ancestors from the inside out, since the item can be out of sight
// in an outer one even when the inner one shows it.
void scrollIntoView(QQuickItem *item)
{
    for (QQuickItem *view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QPointF centre = item->mapToItem(view, middleOf(item));
        const auto scroll = [&](const char *position, double at, double room, double size) {
            // Half the item's size is kept free at either end. With a room of 600 and a size of
            // 100, a centre at 700 is clamped to 550 and the content moves on by 150. An item
            // larger than the room gets a margin of half the room, which puts its centre in the
            // middle.
            const double margin = std::min(size, room) / 2;
            const double distance = at - std::clamp(at, margin, room - margin);
            if (std::abs(distance) > 1)
                view->setProperty(position, view->property(position).toDouble() + distance);
        };
        scroll("contentX", centre.x(), view->width(), item->width());
        scroll("contentY", centre.y(), view->height(), item->height());
    }
}

// A button floating over the page would take the click meant for an item beneath it. The loop does
// not stop at the first flickable, so the outermost one is scrolled.
void scrollClearOf(const QQuickItem *button, QQuickItem *item)
{
    QQuickItem *page = nullptr;
    for (QQuickItem *view = item->parentItem(); view; view = view->parentItem()) {
        if (view->inherits("QQuickFlickable"))
            page = view;
    }
    // In the button's own coordinates, so a centre at y = 20 scrolls the page by 28 and ends 8
    // above the button's top edge.
    const QPointF centre = item->mapToItem(button, middleOf(item));
    if (page && button->contains(centre))
        page->setProperty("contentY", page->property("contentY").toDouble() + centre.y() + 8);
}

// Layouts and list views place their items just before a frame is drawn.
void waitForFrame(QQuickWindow &window)
{
    // The spy listens before the frame is asked for, so that the frame cannot slip by unseen.
    // Without update() a window with nothing to redraw might draw no frame at all.
    const QSignalSpy frames(&window, &QQuickWindow::afterAnimating);
    window.update();
    waitUntil([&] { return !frames.isEmpty(); }, "a frame");
}

// What a frame may still change of the window: which items there are, and where, how opaque and how enabled the ones a
// test can name or read are, and what they say. A spinner's unnamed parts turn without changing any of it.
struct Stillness
{
    std::vector<double> values;
    QStringList texts;

    bool operator==(const Stillness &) const = default;
};

void collectStillness(const QQuickItem *item, double opacity, Stillness &state)
{
    if (!item->isVisible())
        return;
    // Opacity is multiplied down the tree, so a fading ancestor shows up in the values of its
    // named or readable descendants.
    opacity *= item->opacity();
    // The item's address stands for its identity: one item replaced by another at the same place
    // counts as a change.
    state.values.push_back(static_cast<double>(reinterpret_cast<quintptr>(item)));
    const QString text = textOf(item);
    if (!item->objectName().isEmpty() || !text.isEmpty()) {
        const QRectF edges = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        state.values.insert(state.values.end(), {edges.x(), edges.y(), edges.width(), edges.height(), opacity,
                                                 item->isEnabled() ? 1.0 : 0.0});
        state.texts << text;
    }
    // A loader that is still making its item has not laid it out yet.
    if (item->inherits("QQuickLoader"))
        state.values.push_back(item->property("status").toInt());
    for (const QQuickItem *child : item->childItems())
        collectStillness(child, opacity, state);
}

Stillness stillnessOf(KitWindow &window)
{
    Stillness state;
    state.texts << window.views().viewTypes();
    // A task that starts or ends makes a difference too, even if nothing on the screen moves.
    for (const quint64 task : runningTasks())
        state.values.push_back(static_cast<double>(task));
    collectStillness(window.window().contentItem(), 1, state);
    return state;
}

} // namespace

WindowDriver::WindowDriver(KitWindow &window, Layout layout) : m_window(window)
{
    turn(layout);
}

void WindowDriver::turn(Layout layout)
{
    resize(layout == Layout::Portrait ? QSize(400, 800) : QSize(1366, 768));
}

void WindowDriver::resize(QSize size)
{
    QQuickWindow &window = m_window.window();
    window.setGeometry({QPoint(0, 0), size});
    window.show();
    // The views take the new size some time after the window does, so both are waited for. Focus
    // comes next, because keys are sent to the window as to an active one.
    waitUntil([&] { return window.isExposed() && m_window.views().size() == size; }, "the window");
    window.requestActivate();
    waitUntil([&] { return window.isActive(); }, "the window's focus");
    settle();
}

QList<QQuickItem *> WindowDriver::itemsNamed(const QString &path) const
{
    // "cartLine[2]" gives the name "cartLine" and the index 2, counted from 0. A step without an
    // index keeps all its matches.
    static const QRegularExpression stepPattern(R"(^(.*?)(?:\[(\d+)\])?$)");
    QList<QQuickItem *> found{topViewOf(m_window.views())};
    for (const QString &step : path.split('/')) {
        const auto parts = stepPattern.match(step);
        // Each step searches the subtrees of what the step before it found, the found items
        // included.
        for (QQuickItem *root : std::exchange(found, {}))
            found << visibleItemsOf(root);
        found.removeIf([&](const QQuickItem *item) { return item->objectName() != parts.captured(1); });
        // By height in the scene, so that an index counts from the top. The sort is stable, so
        // items at the same height stay in tree order.
        std::ranges::stable_sort(found, {}, [](const QQuickItem *item) { return item->mapToScene({}).y(); });
        // An index beyond the last match leaves an empty list, which a waiting caller takes as not
        // there yet.
        if (parts.hasCaptured(2))
            found = found.mid(parts.captured(2).toInt(), 1);
    }
    return found;
}

// The top view's items, then those outside the stack.
QList<QQuickItem *> WindowDriver::readableItems() const
{
    auto outside = visibleItemsOf(m_window.window().contentItem());
    outside.removeIf([this](const QQuickItem *item) { return m_window.views().isAncestorOf(item); });
    return visibleItemsOf(topViewOf(m_window.views())) + outside;
}

// Repeats a failed wait's error with the views and texts on screen. It reads them with textsNow(),
// as visibleTexts() would settle first and so start another wait from within the failed one.
void WindowDriver::waitForNow(const std::function<bool()> &condition, const QString &what)
{
    try {
        waitUntil(condition, what);
    } catch (const std::runtime_error &) {
        const QString message = "Waited in vain for " + what + "\nViews: " + m_window.views().viewTypes().join(", ")
                                + "\nTexts: " + textsNow().join(" | ");
        throw std::runtime_error(message.toStdString());
    }
}

void WindowDriver::waitFor(const std::function<bool()> &condition, const QString &what)
{
    // Asked as it is, so that a state that the window only passes through is seen too; what the test reads next is
    // read at rest.
    waitForNow(condition, what);
    settle();
}

void WindowDriver::waitAtRestFor(const std::function<bool()> &condition, const QString &what)
{
    waitForNow(
        [&] {
            // Settles before each asking, so the condition never sees a state that the window is
            // only passing through.
            settle();
            return condition();
        },
        what);
}

// Rest takes two frames in a row without a change, and then either no task that is still busy or a
// full second of stillness. If frame 1 changes something and frames 2 and 3 do not, an idle window
// is at rest after frame 3.
void WindowDriver::settle()
{
    // Long enough for a task that nothing holds up to end, even on a loaded machine.
    constexpr auto stillEnough = 1s;
    QQuickWindow &window = m_window.window();
    Stillness previous = stillnessOf(m_window);
    int stillFrames = 0;
    QElapsedTimer still;
    still.start();
    waitForNow(
        [&] {
            processEvents();
            waitForFrame(window);
            Stillness now = stillnessOf(m_window);
            // A change starts both the count of frames and the clock again.
            if (now != previous) {
                previous = std::move(now);
                stillFrames = 0;
                still.restart();
                return false;
            }
            if (++stillFrames < 2)
                return false;
            const auto tasks = runningTasks();
            if (isEveryTaskWaiting(tasks))
                return true;
            if (std::chrono::milliseconds(still.elapsed()) < stillEnough)
                return false;
            // Remembered for as long as the driver lives, so that later calls do not spend another
            // second on the same tasks.
            m_waitingTasks.insert(tasks.begin(), tasks.end());
            return true;
        },
        "the window to come to rest");
}

// True for an empty list, which is how a window without tasks comes to rest at once.
bool WindowDriver::isEveryTaskWaiting(const std::vector<quint64> &tasks) const
{
    const auto onUser = tasksWaitingOnUser();
    return std::ranges::all_of(tasks, [&](quint64 task) {
        return m_waitingTasks.contains(task) || std::ranges::find(onUser, task) != onUser.end();
    });
}

// The topmost match. The pointer is the window's own and lasts only as long as the item does, so
// it is best used before the next action.
QQuickItem *WindowDriver::item(const QString &name)
{
    QList<QQuickItem *> found;
    waitAtRestFor(
        [&] {
            found = itemsNamed(name);
            return !found.isEmpty();
        },
        name);
    return found.front();
}

int WindowDriver::count(const QString &name)
{
    // Settles without waiting for a match, so 0 is a proper answer here, where item() would go on
    // waiting.
    settle();
    return static_cast<int>(itemsNamed(name).size());
}

// The centre counts once two passes in a row agree on it. The first pass may give (200, 300) with
// nothing to compare it to, and only a second (200, 300) ends the wait.
QPoint WindowDriver::restingCentreOf(const std::function<QQuickItem *()> &find, const QString &what)
{
    std::optional<QPoint> centre;
    waitFor(
        [&] {
            if (!find())
                return false;
            waitForFrame(m_window.window());
            // Looked up again because the frame may have removed or replaced the item.
            QQuickItem *target = find();
            // Emptied first, so that a pass which finds the target missing or disabled also drops
            // the earlier centre.
            const auto previous = std::exchange(centre, std::nullopt);
            if (!target || !target->isEnabled())
                return false;
            scrollIntoView(target);
            if (const QQuickItem *floating = itemsNamed("fab").value(0))
                scrollClearOf(floating, target);
            centre = centreOf(target);
            return centre == previous && m_window.views().boundingRect().contains(*centre);
        },
        what + " to be enabled and inside the window");
    return *centre;
}

void WindowDriver::click(const QString &name)
{
    clickAt(restingCentreOf([&] { return itemsNamed(name).value(0); }, name));
}

void WindowDriver::clickText(const QString &text)
{
    // The whole text has to match, while shows() and waitForText() are content with a part of it.
    const auto find = [&]() -> QQuickItem * {
        const auto items = readableItems();
        const auto found = std::ranges::find(items, text, textOf);
        return found == items.end() ? nullptr : *found;
    };
    clickAt(restingCentreOf(find, '"' + text + '"'));
}

void WindowDriver::clickAt(QPoint position)
{
    QTest::mouseClick(&m_window.window(), Qt::LeftButton, {}, position);
    settle();
}

void WindowDriver::drag(const QString &name, QPoint distance)
{
    constexpr int steps = 10;
    QWindow *window = &m_window.window();
    const QPoint start = restingCentreOf([&] { return itemsNamed(name).value(0); }, name);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    // Multiplied before it is divided, so that rounding does not add up: a distance of 25 ends at
    // exactly 25, where ten steps of a rounded 2.5 would end at 30. The last move is thus on the
    // point of release.
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(window, start + distance * step / steps, 16);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + distance);
    settle();
}

void WindowDriver::sendKey(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QTest::sendKeyEvent(QTest::Click, &m_window.window(), static_cast<Qt::Key>(key), text, modifiers);
}

void WindowDriver::type(const QString &text)
{
    // Qt's key codes for Latin letters are those of the capitals, so "a" is sent as Key_A with the
    // text "a".
    for (const QChar character : text)
        sendKey(character.toUpper().unicode(), {}, character);
    settle();
}

void WindowDriver::fill(const QString &name, const QString &text)
{
    click(name);
    // Selects what the field holds, so the first character typed replaces it. An empty text types
    // nothing, hence the Backspace.
    press(Qt::CTRL | Qt::Key_A);
    if (text.isEmpty())
        press(Qt::Key_Backspace);
    type(text);
}

void WindowDriver::press(QKeyCombination keys)
{
    // Key_A alone carries the text "a". Key_Return lies above the limit and Ctrl+S has a modifier,
    // so neither carries any text.
    const bool isCharacter = keys.key() < 0x7F && !keys.keyboardModifiers();
    sendKey(keys.key(), keys.keyboardModifiers(), isCharacter ? QString(QChar(keys.key())).toLower() : QString());
    settle();
}

// Empty when nothing has the focus, or when neither the item nor an ancestor has a name.
QString WindowDriver::focusedName() const
{
    const QQuickItem *item = m_window.window().activeFocusItem();
    while (item && item->objectName().isEmpty())
        item = item->parentItem();
    return item ? item->objectName() : QString();
}

QStringList WindowDriver::textsNow() const
{
    QStringList texts;
    for (const QQuickItem *item : readableItems()) {
        // Icons are texts in a Material font, and what they hold is not for reading.
        if (!textOf(item).isEmpty() && !isIcon(item))
            texts << textOf(item);
    }
    return texts;
}

QStringList WindowDriver::visibleTexts()
{
    settle();
    return textsNow();
}

bool WindowDriver::shows(const QString &text)
{
    return !visibleTexts().filter(text).isEmpty();
}

void WindowDriver::waitForText(const QString &text)
{
    waitAtRestFor([&] { return !textsNow().filter(text).isEmpty(); }, '"' + text + '"');
}

void WindowDriver::waitForView(const QString &type)
{
    // Compares the last entry of the list as a whole, so the view has to be the newest one.
    waitFor([&] { return m_window.views().viewTypes().endsWith(type); }, type);
}

void WindowDriver::waitUntilBuilt()
{
    waitFor([this] { return topViewOf(m_window.views()) != nullptr; }, "the top view to be built");
}

QString WindowDriver::shotsDirectory()
{
    QDir().mkpath(DODORAV_SHOTS_DIR);
    return DODORAV_SHOTS_DIR;
}

void WindowDriver::shoot(const QString &screen)
{
    QQuickWindow &window = m_window.window();
    // A spinner never comes to rest.
    const QDeadlineTimer limit(2s);
    QImage picture;
    QImage previous;
    // The first grab is compared with an empty picture, so there are at least two, 120 ms apart.
    // After two seconds the latest picture is taken as it is.
    do {
        const QDeadlineTimer pause(120ms);
        waitUntil([&] { return pause.hasExpired(); });
        previous = std::exchange(picture, window.grabWindow());
    } while (picture != previous && !limit.hasExpired());

    const QString layout = window.width() > window.height() ? "landscape" : "portrait";
    const QString name = screen + '-' + layout + '-' + AppLocalizations::instance().language().code + ".png";
    EXPECT_TRUE(picture.save(shotsDirectory() + '/' + name)) << name.toStdString();

    // Matches lower-case words joined by underscores, such as "cart_total", but not "cart" or
    // "Total".
    static const QRegularExpression rawKey("^[a-z]+(_[a-z0-9]+)+$");
    EXPECT_THAT(visibleTexts().filter(rawKey), testing::IsEmpty()) << name.toStdString();
}
