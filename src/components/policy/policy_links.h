// Opens the maker's privacy policy and terms.
#pragma once

#include "core/controller.h"

#include <QtQml/qqml.h>

class Prompts;
class UrlLauncher;

class PolicyLinks : public Controller
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    // `site` gives the web site on which the two pages lie.
    PolicyLinks(Controller *parent, UrlLauncher &launcher, Prompts &prompts, std::function<QString()> site)
        : Controller(parent), m_launcher(launcher), m_prompts(prompts), m_site(std::move(site))
    {}

    Q_INVOKABLE void openPrivacyPolicy() { open("/privacy_policy"); }
    Q_INVOKABLE void openTerms() { open("/terms_conditions"); }

private:
    void open(const QString &path);

    UrlLauncher &m_launcher;
    Prompts &m_prompts;
    std::function<QString()> m_site;
};
