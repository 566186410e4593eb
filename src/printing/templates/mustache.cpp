#include "printing/templates/mustache.h"

#include "core/localizations.h"
#include "core/money.h"
#include "printing/templates/template_parser.h"

namespace {

using Kind = TemplateNode::Kind;

// Far more than the longest receipt writes, and reached within moments by sections nested over the lines.
constexpr qsizetype mostWork = qsizetype{2} << 20;

// Thrown once a rendering has done more than the most work.
struct TooMuchWork
{};

// What a rendering has written so far, with one more for each node and each turn of a section, so that sections nested
// over a list are counted also where they write nothing.
struct Work
{
    qsizetype done = 0;

    void add(qsizetype amount)
    {
        done += amount;
        if (done > mostWork)
            throw TooMuchWork();
    }
};

// One context, and those around it.
struct Scope
{
    const Json *values = nullptr;
    const SectionFunctions *functions = nullptr;
    const Scope *outer = nullptr;
    Work *work = nullptr;
};

// What a node writes, once it is counted.
QString written(const Scope &scope, QString text)
{
    scope.work->add(text.size());
    return text;
}

// At most one of the two is set.
struct Found
{
    const Json *value = nullptr;
    const SectionFunction *function = nullptr;
};

const Json *memberOf(const Json *value, const QString &name)
{
    if (!value)
        return nullptr;
    if (value->is_array()) {
        bool isNumber = false;
        const std::size_t index = name.toUInt(&isNumber);
        const bool isIndex = isNumber && std::ranges::all_of(name, [](QChar digit) { return digit.isDigit(); });
        return isIndex && index < value->size() ? &(*value)[index] : nullptr;
    }
    const auto member = value->find(name.toStdString());
    return member == value->end() ? nullptr : &*member;
}

Found find(const Scope &innermost, const QString &name)
{
    const QStringList parts = name.split('.');
    for (const Scope *scope = &innermost; scope; scope = scope->outer) {
        if (name == "." && scope->values)
            return {.value = scope->values};
        if (scope->functions && scope->functions->contains(name))
            return {.function = &scope->functions->at(name)};
        if (const Json *value = memberOf(scope->values, parts.first())) {
            for (const QString &part : parts.sliced(1))
                value = memberOf(value, part);
            return {.value = value};
        }
    }
    return {};
}

// Zero and the empty text count as present.
bool isPresent(const Json *value)
{
    return value && !value->is_null() && *value != false && !(value->is_array() && value->empty());
}

QString renderNodes(const std::vector<TemplateNode> &nodes, const Scope &scope);

class CalledSection : public TemplateSection
{
public:
    CalledSection(const TemplateNode &node, const Scope &scope) : m_node(node), m_scope(scope) {}

    const QString &source() const override { return m_node.text; }
    const Json *lookup(const QString &name) const override { return find(m_scope, name).value; }
    QString render(const SectionFunctions &functions) const override
    {
        return renderNodes(m_node.children, {.functions = &functions, .outer = &m_scope, .work = m_scope.work});
    }

private:
    const TemplateNode &m_node;
    const Scope &m_scope;
};

QString renderSection(const TemplateNode &node, const Scope &scope)
{
    const auto [value, function] = find(scope, node.name);
    if (function)
        return written(scope, (*function)(CalledSection(node, scope)));
    if (!isPresent(value))
        return {};
    if (value->is_boolean())
        return renderNodes(node.children, scope);
    if (!value->is_array())
        return renderNodes(node.children, {.values = value, .outer = &scope, .work = scope.work});

    QString text;
    for (const Json &element : *value) {
        scope.work->add(1);
        text += renderNodes(node.children, {.values = &element, .outer = &scope, .work = scope.work});
    }
    return text;
}

QString renderValue(const TemplateNode &node, const Scope &scope)
{
    const Json *value = find(scope, node.name).value;
    return value && !value->is_null() ? textFormOf(*value) : QString();
}

QString renderNode(const TemplateNode &node, const Scope &scope)
{
    scope.work->add(1);
    switch (node.kind) {
    case Kind::Text:
        return written(scope, node.text);
    case Kind::EscapedValue:
        return written(scope, escapeHtml(renderValue(node, scope)));
    case Kind::RawValue:
        return written(scope, renderValue(node, scope));
    case Kind::Section:
        return renderSection(node, scope);
    case Kind::InvertedSection:
        const auto [value, function] = find(scope, node.name);
        return function || isPresent(value) ? QString() : renderNodes(node.children, scope);
    }
    std::unreachable();
}

QString renderNodes(const std::vector<TemplateNode> &nodes, const Scope &scope)
{
    QString text;
    for (const TemplateNode &node : nodes)
        text += renderNode(node, scope);
    return text;
}

} // namespace

Result<QString> renderTemplate(const QString &source, const Json &values, const SectionFunctions &functions)
{
    Work work;
    try {
        return renderNodes(parseTemplate(source), {.values = &values, .functions = &functions, .work = &work});
    } catch (const TemplateError &error) {
        return std::unexpected(valueOfFormat("print_template_invalid", {error.what()}));
    } catch (const TooMuchWork &) {
        return std::unexpected(valueOfFormat("print_template_too_large_format", {QString::number(mostWork >> 20)}));
    }
}

QString textFormOf(const Json &value)
{
    if (value.is_string())
        return value.get<QString>();
    if (value.is_number_float())
        return asShortest(value.get<double>());
    if (!value.is_structured())
        return encodeJson(value);

    QStringList members;
    for (const auto &[key, member] : value.items())
        members << (value.is_object() ? QString::fromStdString(key) + ": " : QString()) + textFormOf(member);
    return QString(value.is_object() ? "{%1}" : "[%1]").arg(members.join(", "));
}

QString escapeHtml(const QString &text)
{
    return text.toHtmlEscaped().replace('\'', "&#x27;").replace('/', "&#x2F;");
}
