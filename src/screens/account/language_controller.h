// The language screen: a pick that takes effect when it is confirmed.
#pragma once

#include "core/controller.h"

#include <QStringList>
#include <QtQml/qqml.h>

class LanguageChoice;

class LanguageController : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList languages READ languages CONSTANT)
    Q_PROPERTY(QString selectedLanguage READ selectedLanguage NOTIFY changed)

public:
    explicit LanguageController(LanguageChoice &choice);

    // Display names, here and below.
    QStringList languages() const;
    QString selectedLanguage() const { return m_selectedLanguage; }

    Q_INVOKABLE void select(const QString &displayName) { m_selectedLanguage = displayName; }
    Q_INVOKABLE void changeLanguage();

private:
    LanguageChoice &m_choice;
    Observed<QString> m_selectedLanguage;
};
