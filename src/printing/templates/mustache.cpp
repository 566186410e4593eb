#include "printing/templates/mustache.h"

#include "core/localizations.h"
#include "core/money.h"
#include "printing/templates/template_parser.h"

namespace {

using Kind = TemplateNode::Kind;

// Far more than the longest receipt writes, and reached within moments by sections nested over the lines. A template
// longer than this is refused before it is read.
constexpr qsizetype mostWork = qsizetype{2} << 20;

// Thrown once a rendering has done more than the most work.
struct TooMuchWork
{};

// What a rendering has read and written so far, with one more for each node, each turn of a section and each member
// that a look-up passes, so that sections nested over a list are counted also where they write nothing, and what the
// section functions do is counted too.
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

// An object's members are searched one after the other.
const Json *memberOf(const Json *value, const QString &name, Work &work)
{
    if (!value)
        return nullptr;
    work.add(1);
    if (value->is_array()) {
        work.add(name.size());
        bool isNumber = false;
        const std::size_t index = name.toUInt(&isNumber);
        const bool isIndex = isNumber && std::ranges::all_of(name, [](QChar digit) { return digit.isDigit(); });
        return isIndex && index < value->size() ? &(*value)[index] : nullptr;
    }
    if (!value->is_object())
        return nullptr;
    const auto &members = value->get_ref<const Json::object_t &>();
    const auto member = members.find(name.toStdString());
    work.add(member - members.begin());
    return member == members.end() ? nullptr : &member->second;
}

Found find(const Scope &innermost, const QString &name)
{
    Work &work = *innermost.work;
    work.add(name.size());
    const QStringList parts = name.split('.');
    // Each scope tried reads the whole name again, among its functions and its values.
    for (const Scope *scope = &innermost; scope; scope = scope->outer) {
        work.add(1 + name.size());
        if (name == "." && scope->values)
            return {.value = scope->values};
        if (scope->functions && scope->functions->contains(name))
            return {.function = &scope->functions->at(name)};
        if (const Json *value = memberOf(scope->values, parts.first(), work)) {
            for (const QString &part : parts.sliced(1))
                value = memberOf(value, part, work);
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

    QString source() const override { return m_node.text.toString(); }
    const Json *lookup(const QString &name) const override { return find(m_scope, name).value; }
    void count(qsizetype work) const override { m_scope.work->add(work); }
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
    if (function) {
        // A function reads its source, as often as it is called.
        scope.work->add(node.text.size());
        return written(scope, (*function)(CalledSection(node, scope)));
    }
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
        return written(scope, node.text.toString());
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
        work.add(source.size());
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
