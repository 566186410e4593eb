#include "platform/desktop/keyboard_scanner.h"

#include "platform/keyboard_layout.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

namespace {

// Wireless scanners take up to 30 ms a key; a fast typist takes about 80.
constexpr auto longestBurstPause = 50ms;
constexpr auto longestExpectedPause = 500ms;
constexpr std::size_t shortestCode = 3;

bool isEnter(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

bool isCaseKey(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Shift || event.key() == Qt::Key_CapsLock;
}

bool isCharacter(const QKeyEvent &event)
{
    const bool isCommand = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !isCommand && !event.text().isEmpty() && event.text().front().isPrint();
}

// A key's release need not carry the character of its press: Shift may have been let go in between.
int identityOf(const QKeyEvent &event)
{
    return event.nativeScanCode() != 0 ? -static_cast<int>(event.nativeScanCode()) : event.key();
}

// The Arabic layout gives Arabic letters, and punctuation for some capitals: "]" for D.
bool showsOtherScript(const QKeyEvent *press)
{
    const QChar typed = press->text().front();
    return typed.unicode() > 0x7f || (englishCharacterOf(*press).isLetter() && !typed.isLetter());
}

// A scanner presses the keys that spell its code on the English layout.
QString codeOf(const std::vector<const QKeyEvent *> &presses)
{
    const bool isOtherLayout = std::ranges::any_of(presses, showsOtherScript);
    QString code;
    for (const QKeyEvent *press : presses) {
        const QChar english = isOtherLayout ? englishCharacterOf(*press) : QChar();
        code += english.isNull() ? press->text() : english;
    }
    return code;
}

} // namespace

KeyboardScanner::KeyboardScanner(Clock &clock) : m_pause(clock)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyboardScanner::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (m_isPassingOn || !watched->isWindowType())
        return false;
    // What was typed belongs to the field that had the focus before the click.
    if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin)
        passOnHeldKeys();
    if (type == QEvent::KeyPress)
        return takesPress(watched, *static_cast<QKeyEvent *>(event));
    return type == QEvent::KeyRelease && takesRelease(*static_cast<QKeyEvent *>(event));
}

bool KeyboardScanner::takesPress(QObject *window, const QKeyEvent &press)
{
    // Keys that queued up behind a busy moment arrive together; only their own time stamps tell how they were typed.
    const std::chrono::milliseconds pause(press.timestamp() - std::exchange(m_lastPressTime, press.timestamp()));
    if (pause > longestPause() || window != m_window) {
        passOnHeldKeys();
        m_lastPressEndedScan = false;
    }
    m_window = window;
    m_unreleased.remove(identityOf(press));
    if (isEnter(press))
        return takesEnter(press);
    m_lastPressEndedScan = false;

    // A scanner's doubled digit can be reported as a repeat, so a repeat continues a burst but starts none.
    const bool isHeld = m_held.empty() ? hasListener() && isCharacter(press) && !press.isAutoRepeat()
                                       : isCharacter(press) || isCaseKey(press);
    if (!isHeld) {
        passOnHeldKeys();
        return false;
    }
    m_held.emplace_back(press.clone());
    // After a busy moment the rest of the scan may be waiting behind this timer: it gets a turn first.
    m_pause.startOnce(longestPause(), [this] { m_pause.startOnce(1ms, [this] { passOnHeldKeys(); }); });
    return true;
}

bool KeyboardScanner::takesRelease(const QKeyEvent &release)
{
    if (m_unreleased.remove(identityOf(release)))
        return true;
    if (m_held.empty())
        return false;
    m_held.emplace_back(release.clone());
    return true;
}

bool KeyboardScanner::takesEnter(const QKeyEvent &press)
{
    // Some scanners end a code with two.
    if (std::exchange(m_lastPressEndedScan, false)) {
        m_unreleased.insert(identityOf(press));
        return true;
    }

    std::vector<const QKeyEvent *> characters;
    QSet<int> unreleased{identityOf(press)};
    for (const auto &key : m_held) {
        if (key->type() == QEvent::KeyRelease) {
            unreleased.remove(identityOf(*key));
        } else if (isCharacter(*key)) {
            characters.push_back(key.get());
            unreleased.insert(identityOf(*key));
        }
    }
    if (characters.size() < (m_isExpectingScan ? 1 : shortestCode) || !hasListener()) {
        passOnHeldKeys();
        return false;
    }

    const QString code = codeOf(characters);
    m_pause.stop();
    m_held.clear();
    m_unreleased = unreleased;
    m_lastPressEndedScan = true;
    deliver(code);
    return true;
}

void KeyboardScanner::passOnHeldKeys()
{
    m_pause.stop();
    const QScopedValueRollback passingOn(m_isPassingOn, true);
    for (const auto &key : std::exchange(m_held, {})) {
        if (m_window)
            QCoreApplication::sendEvent(m_window, key.get());
    }
}

std::chrono::milliseconds KeyboardScanner::longestPause() const
{
    return m_isExpectingScan ? longestExpectedPause : longestBurstPause;
}
