/*
 * Runs three kinds of timed notice. A new toast takes the place of the current one, banners stand
 * together with a timer each, and snackbars queue up to be shown one by one. A closing banner or
 * snackbar is first marked as hidden and leaves its list only after the fade, so the view still
 * has its text meanwhile.
 */
#include "kit/toasts/toast_controller.h"

namespace {

constexpr auto toastDuration = 2s;
constexpr auto snackbarDuration = 3s;
// As in Notice.qml.
constexpr auto fadeDuration = 256ms;

} // namespace

ToastController::ToastController(Clock &clock)
    : m_clock(clock),
      m_banners(this, {{"text", &Banner::text},
                       {"distance", &Banner::top},
                       {"isShown", &Banner::isShown},
                       {"isSuccess", [](const Banner &banner) { return banner.kind == AppBotToastEnum::Success; }},
                       {"isError", [](const Banner &banner) { return banner.kind == AppBotToastEnum::Error; }}})
{}

void ToastController::showToast(const QString &text)
{
    m_toast = text;
    m_isToastShown = true;
    m_toastTimer.startOnce(toastDuration, [this] { m_isToastShown = false; });
}

void ToastController::showBanner(AppBotToastEnum kind, const QString &text, int top)
{
    const auto timer = std::make_shared<Timer>(m_clock);
    // The callback knows its banner by the timer's address, because row numbers shift when earlier
    // banners are removed. The pointer is raw, since a shared one would let the timer keep itself
    // alive through its own callback.
    timer->startOnce(toastDuration, [this, timer = timer.get()] { closeBanner(rowOfBanner(timer)); });
    m_banners.append({.kind = kind, .text = text, .top = top, .timer = timer});
}

void ToastController::closeBanners()
{
    // Closing only marks a row, and the removal waits for the fade timer, so no row moves during
    // this loop.
    for (int row = 0; row < m_banners.count(); ++row)
        closeBanner(row);
}

int ToastController::rowOfBanner(const Timer *timer) const
{
    return m_banners.indexWhere([timer](const Banner &banner) { return banner.timer.get() == timer; });
}

void ToastController::closeBanner(int row)
{
    Banner banner = m_banners.at(row);
    // A banner that is already fading stops here, so its fade does not start over.
    if (!std::exchange(banner.isShown, false))
        return;
    banner.timer->startOnce(fadeDuration,
                            [this, timer = banner.timer.get()] { m_banners.removeAt(rowOfBanner(timer)); });
    m_banners.replace(row, banner);
}

void ToastController::showSnackbar(const QString &title, const QString &message)
{
    const Snackbar snackbar{title, message};
    // A lone snackbar that is fading does not count as a duplicate, so the same message is queued
    // and shown again. Otherwise only the last entry is compared: of A, A, B, A in quick
    // succession, the second A is dropped and the other three are shown.
    const bool isFading = m_snackbars.size() == 1 && !isSnackbarShown();
    if (!m_snackbars.empty() && !isFading && m_snackbars.back() == snackbar)
        return;
    m_snackbars.push_back(snackbar);
    if (m_snackbars.size() == 1)
        showNextSnackbar();
}

void ToastController::showNextSnackbar()
{
    m_isSnackbarShown = true;
    m_snackbarTimer.startOnce(snackbarDuration, [this] { closeSnackbar(); });
}

void ToastController::closeSnackbar()
{
    if (!isSnackbarShown())
        return;
    m_isSnackbarShown = false;
    m_snackbarTimer.startOnce(fadeDuration, [this] {
        // The entry stays at the front until now, so its title and message do not go blank during
        // the fade.
        m_snackbars.pop_front();
        if (!m_snackbars.empty())
            showNextSnackbar();
    });
}
