/*
 * Sends key events to a window and checks which the scanner takes as a code and which it lets
 * through. Two times are involved: the stamp on each event, and the clock that the scanner was
 * given. `wait` moves both together, and one test moves only the stamps. What the scanner holds
 * back and later judges to be typing must still reach the window, in order.
 */
#include "platform/desktop/keyboard_scanner.h"

#include "support/base/manual_clock.h"
#include "support/base/testing.h"

#include <QCoreApplication>
#include <QWindow>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Records only what gets past the scanner, and counts releases so that a press without its release
// shows up.
struct TypedInto : QWindow
{
    QString text;
    int releases = 0;

    void keyPressEvent(QKeyEvent *event) override { text += event->text(); }
    void keyReleaseEvent(QKeyEvent *) override { ++releases; }
};

struct KeyboardScannerTest : testing::Test
{
    // `place` is the key's PC scan code.
    void strike(const QString &text, quint32 place = 0, Qt::KeyboardModifiers modifiers = {}, bool isRepeat = false)
    {
#ifndef Q_OS_WIN
        // Outside Windows the native codes are the PC codes plus 8, so place 30 is sent as 38.
        // Zero stays zero and stands for no known place.
        place += place ? 8 : 0;
#endif
        const int key = text == "\r" ? Qt::Key_Return : text.front().toUpper().unicode();
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers, place, 0, 0, text, isRepeat);
            event.setTimestamp(time.count());
            QCoreApplication::sendEvent(&window, &event);
        }
    }

    void wait(std::chrono::milliseconds span)
    {
        time += span;
        clock.advance(span);
    }

    void type(const QString &text, std::chrono::milliseconds pause)
    {
        for (const QChar character : text) {
            strike(character);
            wait(pause);
        }
    }

    ManualClock clock;
    std::chrono::milliseconds time = 1h;
    TypedInto window;
    KeyboardScanner scanner{clock};
    QStringList codes;
    // The subscription lasts as long as this handle. It is declared last, so it ends before the
    // scanner and the list it writes to are gone.
    std::shared_ptr<void> listening = scanner.listen([this](const QString &code) { codes << code; });
};

TEST_F(KeyboardScannerTest, NoKeyOfAScanReachesTheWindow)
{
    // The second Return follows the code at scanner pace and has to be swallowed too, or it could
    // press a button in the window.
    type("6281000000014\rAB-12\r\r", 5ms);
    wait(1s);
    type("555\r", 30ms);
    wait(1s);
    EXPECT_THAT(codes, ElementsAre("6281000000014", "AB-12", "555"));
    EXPECT_EQ(window.text, "");
    EXPECT_EQ(window.releases, 0);
}

TEST_F(KeyboardScannerTest, TypingComesThroughWholeAndInOrder)
{
    type("pana\r", 120ms);
    // Fast enough for a scan, but two characters are too few, while the three of "555" above are a
    // code. The next two lines fail as scans through a Backspace and a missing Return.
    type("12\r", 10ms);
    type("dol\b", 10ms);
    type("fast", 10ms);
    wait(1s);
    for (int repeat = 0; repeat < 4; ++repeat)
        strike("0", 0, {}, true);
    strike("\r");
    EXPECT_EQ(window.text, "pana\r12\rdol\bfast0000\r");
    EXPECT_EQ(window.releases, window.text.size());

    type("x", 200ms);
    type("4711\r", 5ms);
    EXPECT_THAT(codes, ElementsAre("4711"));
    EXPECT_TRUE(window.text.endsWith('x'));
}

TEST_F(KeyboardScannerTest, TypingThatQueuedUpBehindABusyMomentIsNoScan)
{
    for (const QChar character : QString("para\r")) {
        strike(character);
        // Only the stamps move on, by 120 ms a key, while the events are handled back to back. The
        // pace has to be judged by when keys were struck.
        time += 120ms;
    }
    EXPECT_THAT(codes, IsEmpty());
    EXPECT_EQ(window.text, "para\r");
}

TEST_F(KeyboardScannerTest, ReadsTheSameCodeUnderTheArabicLayout)
{
    // The code is read from the place of the key and Shift, not from the text: place 30 gives "a",
    // and 48 with Shift gives "B", although its text here is two Arabic letters.
    strike("ش", 30);
    strike("لآ", 48, Qt::ShiftModifier);
    strike("-", 12);
    strike("١", 2);
    strike("ظ", 53);
    strike("\r");
    strike("]", 32, Qt::ShiftModifier);
    strike("[", 33, Qt::ShiftModifier);
    strike("7", 8);
    strike("\r");
    EXPECT_THAT(codes, ElementsAre("aB-1/", "DF7"));
}

TEST_F(KeyboardScannerTest, TakesASlowCodeOnlyWhileTheTriggerIsHeld)
{
    scanner.startScanning();
    // At 200 ms a key and with two characters this would normally be typing. The same pace after
    // `stopScanning` yields no code.
    type("42\r", 200ms);
    scanner.stopScanning();
    type("43\r", 200ms);
    EXPECT_THAT(codes, ElementsAre("42"));
}

TEST_F(KeyboardScannerTest, WithoutAListenerAScannerIsAKeyboard)
{
    listening.reset();
    type("TH-1001\r", 0ms);
    EXPECT_EQ(window.text, "TH-1001\r");
}

} // namespace
