// Fills a Mustache template. A missing name renders as nothing, and a number in a dotted name indexes a list.
#pragma once

#include "core/json.h"
#include "core/result.h"

#include <functional>
#include <map>

class TemplateSection;

// What it returns replaces its section, unescaped. It may throw TemplateError.
using SectionFunction = std::function<QString(const TemplateSection &)>;
using SectionFunctions = std::map<QString, SectionFunction>;

// A section function's view of the section that called it.
class TemplateSection
{
public:
    virtual ~TemplateSection() = default;

    // The unrendered text between the tags.
    virtual QString source() const = 0;

    // Null when no context has the name.
    virtual const Json *lookup(const QString &name) const = 0;

    // Counts what the function does besides rendering and looking up, against the bound of the whole rendering, which
    // it throws past.
    virtual void count(qsizetype work) const = 0;

    // Renders the content, in which these functions can be used as well.
    virtual QString render(const SectionFunctions &functions) const = 0;
};

Result<QString> renderTemplate(const QString &source, const Json &values, const SectionFunctions &functions = {});

// A value as a template writes it: a text without quotes, and a real number always with its point, as in "2.0".
QString textFormOf(const Json &value);

QString escapeHtml(const QString &text);
