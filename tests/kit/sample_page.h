// The controller of the test views, with one of each member that a screen would hand to the kit.
#pragma once

#include "kit/buttons/rounded_loading_button_controller.h"
#include "kit/keyboard/keyboard_shortcut.h"
#include "kit/lists/paged_list_model.h"
#include "kit/pictures/remote_pictures.h"

// Stands in for a screen's controller whose outside work is held until a test lets it go. Fetches
// and the submit action wait on `Deferred` values, and `events` records what was called. Members
// that the callbacks use are declared before the models that call them, so they are built first
// and destroyed last.
class SamplePage : public Controller
{
    Q_OBJECT
    Q_PROPERTY(RoundedLoadingButtonController *submit READ submitButton CONSTANT)
    Q_PROPERTY(ShortcutTable *shortcuts READ shortcutTable CONSTANT)
    Q_PROPERTY(PagedList *rows READ pagedRows CONSTANT)
    Q_PROPERTY(RemotePictures *pictures READ remotePictures CONSTANT)
    Q_PROPERTY(QString colour READ colourText NOTIFY changed)

public:
    struct Fetch
    {
        PageRequest request;
        Deferred<Result<std::vector<int>>> answer;
    };

    explicit SamplePage(Clock &clock)
        : submit(this, clock, [this] { return noted("submit", outcome); }, [this] { note("succeeded"); })
    {}

    RoundedLoadingButtonController *submitButton() { return &submit; }
    ShortcutTable *shortcutTable() { return &shortcuts; }
    PagedList *pagedRows() { return &rows; }
    RemotePictures *remotePictures() { return &pictures; }
    QString colourText() const { return colour; }

    Q_INVOKABLE void note(const QString &event) { events << event; }
    Q_INVOKABLE void setColour(const QString &text) { colour = text; }

    // Answers that fetch with the numbers from its offset on.
    void answer(std::size_t fetch, int rowCount)
    {
        // The binding copies the entry, so it stays valid if resolving it causes another fetch
        // that makes the vector grow. `at` throws for a fetch that was never made.
        const auto [request, answer] = fetches.at(fetch);
        std::vector<int> numbers(static_cast<std::size_t>(rowCount));
        // With offset 20 and five rows this gives 20 to 24, so a row's title shows which page it
        // came from.
        std::iota(numbers.begin(), numbers.end(), request.offset);
        answer.resolve(numbers);
    }

    QStringList events;
    std::vector<Fetch> fetches;
    Deferred<bool> outcome;
    Observed<QString> colour{this};
    RoundedLoadingButtonController submit;
    ShortcutTable shortcuts{this};
    PagedListModel<int> rows{this,
                             {{"title", [](int number) { return QString("Row %1").arg(number); }}},
                             [this](PageRequest request) { return awaited(fetches.emplace_back(request).answer); }};
    RemotePictures::Download download;
    // `download` is looked up at each call, so a test can set it after the page is built.
    RemotePictures pictures{this, [this](auto... arguments) { return download(arguments...); }};

private:
    template <typename T>
    static Task<T> awaited(Deferred<T> value)
    {
        co_return co_await value;
    }

    // Not a coroutine itself, so the event is noted at the call, before any waiting starts.
    Task<bool> noted(const QString &event, const Deferred<bool> &value)
    {
        note(event);
        return awaited(value);
    }
};
