/*
 * Delays a search until typing pauses: a changed text restarts the timer, and submit() makes that
 * text the query before it calls the search.
 */
#include "kit/fields/debounced_search.h"

DebouncedSearch::DebouncedSearch(Controller *parent, Clock &clock, std::function<void()> onSearch,
                                 std::chrono::milliseconds wait)
    : Controller(parent), m_onSearch(std::move(onSearch)), m_wait(wait), m_timer(this, clock)
{}

void DebouncedSearch::edit(const QString &text)
{
    if (text == *m_text)
        return;
    m_text = text;
    submitAfter(m_wait);
}

void DebouncedSearch::submitAfter(std::chrono::milliseconds wait)
{
    m_timer.startOnce(wait, [this] { submit(); });
}

void DebouncedSearch::submit()
{
    // This also stops the timer, so a search submitted early is not repeated when the wait would
    // have ended.
    reset(text());
    m_onSearch();
}

void DebouncedSearch::reset(const QString &text)
{
    m_timer.stop();
    m_query = text;
    m_text = text;
}
