#include "printing/templates/template_parser.h"

namespace {

using Kind = TemplateNode::Kind;

// Rendering recurses, so a template must not be able to exhaust the stack.
constexpr std::size_t deepestNesting = 100;

struct Tag
{
    // Null for a plain value tag.
    QChar sigil;
    QString name;
    qsizetype start = 0;
    qsizetype end = 0;
};

struct OpenSection
{
    TemplateNode node;
    qsizetype contentStart = 0;
};

class Parser
{
public:
    explicit Parser(const QString &source) : m_source(source) {}

    std::vector<TemplateNode> parse()
    {
        qsizetype position = 0;
        for (qsizetype start; (start = m_source.indexOf(m_opener, position)) >= 0;) {
            const Tag tag = readTag(start);
            const auto [from, to] = spanOf(tag);
            addText(QStringView(m_source).sliced(position, from - position));
            addTag(tag);
            position = to;
        }
        addText(QStringView(m_source).sliced(position));
        if (m_open.size() > 1)
            throw TemplateError("The section \"" + m_open.back().node.name + "\" is not closed");
        return std::move(m_open.front().node.children);
    }

private:
    Tag readTag(qsizetype start) const
    {
        const qsizetype inside = start + m_opener.size();
        const QStringView first = QStringView(m_source).mid(inside, 1);
        const QString closer = first == u"{" ? '}' + m_closer : first == u"=" ? '=' + m_closer : m_closer;
        const qsizetype end = m_source.indexOf(closer, inside);
        if (end < 0)
            throw TemplateError("The tag at \"" + m_source.mid(start, 30) + "\" is not closed");

        Tag tag{.name = m_source.sliced(inside, end - inside).trimmed(), .start = start, .end = end + closer.size()};
        if (!tag.name.isEmpty() && QStringView(u"#^/!>=&{").contains(tag.name.front())) {
            tag.sigil = tag.name.front();
            tag.name = tag.name.sliced(1).trimmed();
        }
        return tag;
    }

    // What the tag takes out of the text: its whole line when it writes no value and stands alone there.
    std::pair<qsizetype, qsizetype> spanOf(const Tag &tag) const
    {
        const auto isBlank = [this](qsizetype index) { return QStringView(u" \t\r").contains(m_source[index]); };
        qsizetype from = tag.start;
        while (from > 0 && isBlank(from - 1))
            --from;
        qsizetype to = tag.end;
        while (to < m_source.size() && isBlank(to))
            ++to;

        const bool standsAlone =
            (from == 0 || m_source[from - 1] == '\n') && (to == m_source.size() || m_source[to] == '\n');
        if (standsAlone && QStringView(u"#^/!>=").contains(tag.sigil))
            return {from, std::min(to + 1, m_source.size())};
        return {tag.start, tag.end};
    }

    void addTag(const Tag &tag)
    {
        switch (tag.sigil.unicode()) {
        case '!':
        case '>': // A profile has no partial templates, and a missing one renders as nothing.
            return;
        case '=':
            return changeDelimiters(tag.name);
        case '#':
            return openSection(Kind::Section, tag);
        case '^':
            return openSection(Kind::InvertedSection, tag);
        case '/':
            return closeSection(tag);
        case '&':
        case '{':
            return add({.kind = Kind::RawValue, .name = tag.name});
        default:
            return add({.kind = Kind::EscapedValue, .name = tag.name});
        }
    }

    void changeDelimiters(const QString &text)
    {
        const QStringList delimiters = text.simplified().split(' ');
        if (delimiters.size() != 2)
            throw TemplateError('"' + text + "\" is not a pair of delimiters");
        m_opener = delimiters.first();
        m_closer = delimiters.last();
    }

    void openSection(Kind kind, const Tag &tag)
    {
        if (m_open.size() > deepestNesting)
            throw TemplateError("The sections are nested too deeply");
        m_open.push_back({.node = {.kind = kind, .name = tag.name}, .contentStart = tag.end});
    }

    void closeSection(const Tag &tag)
    {
        if (m_open.size() == 1 || m_open.back().node.name != tag.name)
            throw TemplateError("The section \"" + tag.name + "\" is closed where it is not open");
        OpenSection section = std::move(m_open.back());
        m_open.pop_back();
        section.node.text = QStringView(m_source).sliced(section.contentStart, tag.start - section.contentStart);
        add(std::move(section.node));
    }

    void addText(QStringView text)
    {
        if (!text.isEmpty())
            add({.text = text});
    }

    void add(TemplateNode node) { m_open.back().node.children.push_back(std::move(node)); }

    const QString &m_source;
    QString m_opener = "{{";
    QString m_closer = "}}";
    // The first stands for the template itself.
    std::vector<OpenSection> m_open{1};
};

} // namespace

std::vector<TemplateNode> parseTemplate(const QString &source)
{
    return Parser(source).parse();
}
