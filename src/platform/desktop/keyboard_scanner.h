// A scanner that is plugged in as a keyboard: it types its code faster than anyone could, and then Enter.
#pragma once

#include "core/clock.h"
#include "platform/barcode_scanner.h"

#include <QKeyEvent>
#include <QPointer>
#include <QSet>

// While someone listens, typed characters are held back for a moment. Those of a scan never reach the window, so they
// can neither fill the focused field nor press the focused button. All others reach it in their order.
class KeyboardScanner : public QObject, public BarcodeScanner
{
public:
    explicit KeyboardScanner(Clock &clock);

    // Meanwhile a slow scanner, or a code of a character or two, is taken for a scan as well.
    void startScanning() override { m_isExpectingScan = true; }
    void stopScanning() override { m_isExpectingScan = false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Keys = std::vector<std::unique_ptr<QKeyEvent>>;

    bool takesPress(QObject *window, const QKeyEvent &press);
    bool takesRelease(const QKeyEvent &release);
    bool takesEnter(const QKeyEvent &press);
    void passOnHeldKeys();
    std::chrono::milliseconds longestPause() const;

    Timer m_pause;
    QPointer<QObject> m_window;
    Keys m_held;
    // The keys of the last scan that are still down.
    QSet<int> m_unreleased;
    quint64 m_lastPressTime = 0;
    bool m_lastPressEndedScan = false;
    bool m_isExpectingScan = false;
    bool m_isPassingOn = false;
};
