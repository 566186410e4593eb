// The string tables and the language of the user interface.
#pragma once

#include <QHash>
#include <QLocale>
#include <QObject>
#include <QStringList>

#include <array>
#include <atomic>

struct Language
{
    QString code;
    QString displayName;
    bool isRightToLeft = false;
};

// There is one language for the process, as there is one log. Texts may be looked up from any thread.
class AppLocalizations : public QObject
{
    Q_OBJECT

public:
    static AppLocalizations &instance();

    // The first is the default.
    static const std::array<Language, 2> &languages();

    const Language &language() const { return languages().at(m_selected); }
    QLocale locale() const;
    bool isSelectedLanguageRTL() const { return language().isRightToLeft; }

    // False, and no change, for a code that is not one of languages().
    bool setLanguage(const QString &code);

    // A missing key is shown as the key.
    QString valueOfLang(const QString &languageCode, const QString &key) const;

signals:
    void languageChanged();

private:
    AppLocalizations();

    QHash<QString, QHash<QString, QString>> m_tables;
    std::atomic<std::size_t> m_selected = 0;
};

// The text of the key in the language of the user interface.
QString valueOf(const QString &key);

// The Arabic text of the key, whatever the language of the user interface.
QString valueOfLang(const QString &key);

// valueOf() with its placeholders, such as %s and %d, filled in order. In a right-to-left language every value is
// isolated, so that a number or code reads as written inside the sentence.
QString valueOfFormat(const QString &key, const QStringList &arguments);
// The same for a text already looked up.
QString formatText(const QString &text, const QStringList &arguments);

// The parts, isolated, one after the other in the direction of the language of the user interface. The separator's
// leading blank does not break, so that no line starts with the separator.
QString joinIsolated(const QStringList &parts, const QString &separator);
QString fillPlaceholders(const QString &format, const QStringList &arguments);
