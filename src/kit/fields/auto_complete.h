// The suggestions of an AutoCompleteTextFormField, and which option its text settles on.
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqml.h>

#include <vector>

// Options are named by their position in `options`; -1 is none.
class AutoComplete : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList options READ options WRITE setOptions NOTIFY suggestionsChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY suggestionsChanged)
    Q_PROPERTY(QStringList suggestions READ suggestions NOTIFY suggestionsChanged)
    Q_PROPERTY(int highlightedIndex READ highlightedIndex NOTIFY highlightChanged)

public:
    QStringList options() const { return m_options; }
    void setOptions(const QStringList &options);
    QString text() const { return m_text; }
    void setText(const QString &text);

    QStringList suggestions() const;
    // Among the suggestions: at first the one that equals the text, or else the first.
    int highlightedIndex() const { return m_highlightedIndex; }

    Q_INVOKABLE void moveHighlight(int steps);
    // The option of that suggestion, which from now on wins over others with the same text.
    Q_INVOKABLE int pick(int suggestion);
    // What leaving the field reports: the option that equals the text, or else the only one that contains it.
    Q_INVOKABLE int settledOption() const;

signals:
    void suggestionsChanged();
    void highlightChanged();

private:
    void findMatches();
    int exactMatch() const;

    QStringList m_options;
    QString m_text;
    QList<int> m_matches;
    int m_highlightedIndex = 0;
    int m_picked = -1;
};
