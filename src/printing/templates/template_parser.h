// Reads the text of a Mustache template into a tree.
#pragma once

#include <QString>

#include <stdexcept>
#include <vector>

// A fault in a template, described for its author.
class TemplateError : public std::runtime_error
{
public:
    explicit TemplateError(const QString &fault) : std::runtime_error(fault.toStdString()) {}
};

struct TemplateNode
{
    enum class Kind { Text, EscapedValue, RawValue, Section, InvertedSection };

    Kind kind = Kind::Text;
    QString name;
    // The text itself; of a section, the source between its tags. Both lie in the template, which is not copied, so
    // that sections nested deeply over a long text take no more than the text.
    QStringView text;
    std::vector<TemplateNode> children;
};

// Throws TemplateError. The nodes view the source, which has to outlive them.
std::vector<TemplateNode> parseTemplate(const QString &source);
