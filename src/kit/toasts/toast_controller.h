// The short-lived notices above every screen, and how long each one stays.
#pragma once

#include "core/controller.h"
#include "core/prompts.h"
#include "kit/lists/record_list_model.h"

#include <deque>

// The banners property is constant because the list object stays the same while its rows change.
class ToastController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString toast READ toast NOTIFY changed)
    Q_PROPERTY(bool isToastShown READ isToastShown NOTIFY changed)
    Q_PROPERTY(RecordList *banners READ banners CONSTANT)
    Q_PROPERTY(QString snackbarTitle READ snackbarTitle NOTIFY changed)
    Q_PROPERTY(QString snackbarMessage READ snackbarMessage NOTIFY changed)
    Q_PROPERTY(bool isSnackbarShown READ isSnackbarShown NOTIFY changed)

public:
    explicit ToastController(Clock &clock);

    QString toast() const { return m_toast; }
    bool isToastShown() const { return m_isToastShown; }
    RecordList *banners() { return &m_banners; }
    // The front entry is the one on the screen, also while it fades. An empty queue gives an empty
    // string.
    QString snackbarTitle() const { return m_snackbars.empty() ? QString() : m_snackbars.front().title; }
    QString snackbarMessage() const { return m_snackbars.empty() ? QString() : m_snackbars.front().message; }
    bool isSnackbarShown() const { return m_isSnackbarShown; }

    // Replaces the toast that is shown.
    void showToast(const QString &text);
    // Joins the banners that are shown.
    void showBanner(AppBotToastEnum kind, const QString &text, int top);
    // Waits for its turn, so that each of several failures can be read.
    void showSnackbar(const QString &title, const QString &message);

    // Starts the fade of each banner that is shown; the rows themselves go 256 ms later.
    Q_INVOKABLE void closeBanners();
    // Ends the current snackbar early, and the next one follows after the fade. Does nothing while
    // none is shown or one is fading.
    Q_INVOKABLE void closeSnackbar();

private:
    // A change to a banner is made on a copy that then replaces the row, so the timer is shared
    // between the copies.
    struct Banner
    {
        AppBotToastEnum kind;
        QString text;
        int top = 0;
        bool isShown = true;
        // Runs first for the display time and then for the fade. Its address also identifies the
        // banner, as two banners may have the same text.
        std::shared_ptr<Timer> timer;
    };

    struct Snackbar
    {
        QString title;
        QString message;

        bool operator==(const Snackbar &) const = default;
    };

    int rowOfBanner(const Timer *timer) const;
    void closeBanner(int row);
    void showNextSnackbar();

    // Has to stay above the timers, whose initialisers use it.
    Clock &m_clock;
    Observed<QString> m_toast{this};
    Observed<bool> m_isToastShown{this};
    Timer m_toastTimer{m_clock};
    RecordListModel<Banner> m_banners;
    // The front entry is shown or fading, and the others wait. An entry leaves only at the end of
    // its fade.
    std::deque<Snackbar> m_snackbars;
    // False while the queue has entries means that the front one is fading.
    Observed<bool> m_isSnackbarShown{this};
    Timer m_snackbarTimer{m_clock};
};
