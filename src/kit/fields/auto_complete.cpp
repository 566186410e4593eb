/*
 * Filters the options by the typed text and decides which one that text stands for. New options or
 * new text run findMatches(), which rebuilds the list of matching positions that the suggestions,
 * the highlight and the settled option are read from.
 */
#include "kit/fields/auto_complete.h"

#include "core/lists.h"
#include "core/text.h"

void AutoComplete::setOptions(const QStringList &options)
{
    if (options == m_options)
        return;
    m_options = options;
    // A pick is a position in the old list and could name a different option, or none, in the new
    // one.
    m_picked = -1;
    findMatches();
}

void AutoComplete::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    findMatches();
}

QStringList AutoComplete::suggestions() const
{
    QStringList texts;
    for (const int option : m_matches)
        texts << m_options[option];
    return texts;
}

void AutoComplete::moveHighlight(int steps)
{
    // The highlight stops at both ends. With no matches the inner bound is -1, which the outer max
    // turns into 0.
    m_highlightedIndex = std::max(0, std::min(m_highlightedIndex + steps, static_cast<int>(m_matches.size()) - 1));
    emit highlightChanged();
}

int AutoComplete::pick(int suggestion)
{
    // A suggestion out of range yields -1 and also forgets the earlier pick.
    return m_picked = m_matches.value(suggestion, -1);
}

int AutoComplete::settledOption() const
{
    const int exact = exactMatch();
    return exact < 0 && m_matches.size() == 1 ? m_matches.front() : exact;
}

void AutoComplete::findMatches()
{
    m_matches.clear();
    for (int option = 0; option < m_options.size(); ++option) {
        if (containsIgnoreCase(m_options[option], m_text))
            m_matches << option;
    }
    m_highlightedIndex = std::max(0, static_cast<int>(m_matches.indexOf(exactMatch())));
    emit suggestionsChanged();
    emit highlightChanged();
}

int AutoComplete::exactMatch() const
{
    // The pick counts only while the text still equals it, case included.
    if (m_picked >= 0 && m_options[m_picked] == m_text)
        return m_picked;
    const int *exact =
        firstWhere(m_matches, [this](int option) { return equalsIgnoreCase(m_options[option], m_text); });
    return exact && !m_text.isEmpty() ? *exact : -1;
}
