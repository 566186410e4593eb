/*
 * Finds a key's English character by using its scan code as an index into one of two strings.
 */
#include "platform/keyboard_layout.h"

#include <QKeyEvent>

#include <string_view>

QChar englishCharacterOf(const QKeyEvent &event)
{
    // By PC scan code, which X11 and Wayland report with 8 added.
#ifdef Q_OS_WIN
    constexpr quint32 firstCode = 2;
#else
    constexpr quint32 firstCode = 10;
#endif
    constexpr std::string_view plain = R"(1234567890-=  qwertyuiop[]  asdfghjkl;'` \zxcvbnm,./)";
    constexpr std::string_view shifted = R"(!@#$%^&*()_+  QWERTYUIOP{}  ASDFGHJKL:"~ |ZXCVBNM<>?)";
    const auto keys = event.modifiers().testFlag(Qt::ShiftModifier) ? shifted : plain;
    // A code below the first wraps to a huge number and fails the size check. With 10 as the
    // first, 24 gives 14, the q.
    const quint32 position = event.nativeScanCode() - firstCode;
    return position < keys.size() && keys[position] != ' ' ? QChar(keys[position]) : QChar();
}
