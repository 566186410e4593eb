/*
 * Rebuilds an HTML fragment from a few tags instead of filtering the given ones. Text without
 * markup is only escaped. Anything else is parsed by QTextDocument, whose blocks and runs are then
 * written out again, each run escaped before its tags are added. What is not written out, such as
 * colours and link targets, is lost on the way.
 */
#include "kit/theme/html.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

namespace {

class DocumentWithoutResources : public QTextDocument
{
protected:
    // The empty answer keeps the parser from loading a picture or style sheet that the fragment
    // names.
    QVariant loadResource(int, const QUrl &) override { return QByteArray(); }
};

QString escaped(QString text)
{
    // Ampersands go first, or those that the later replacements bring in would be escaped a second
    // time.
    return text.remove(QChar::ObjectReplacementCharacter)
        .replace('&', "&amp;")
        .replace('<', "&lt;")
        .replace('>', "&gt;")
        .replace('\n', "<br>")
        .replace(QChar::LineSeparator, "<br>");
}

QString styled(const QTextFragment &run)
{
    QString text = escaped(run.text());
    const QTextCharFormat format = run.charFormat();
    if (text.isEmpty())
        return text;
    if (format.fontWeight() > QFont::Medium)
        text = "<b>" + text + "</b>";
    if (format.fontItalic())
        text = "<i>" + text + "</i>";
    // A link loses its underline together with its target.
    if (format.fontUnderline() && !format.isAnchor())
        text = "<u>" + text + "</u>";
    return text;
}

} // namespace

QString Html::toStyledText(const QString &fragment)
{
    static const QRegularExpression markup(R"(</?[a-zA-Z][^<>]*>|&#?\w+;)");
    if (!fragment.contains(markup))
        return escaped(fragment);

    // The parser would take the "<" of "quantity < 5" for a tag and drop what follows.
    static const QRegularExpression lessThan("<(?![a-zA-Z/!])");
    DocumentWithoutResources document;
    document.setHtml(QString(fragment).replace(lessThan, "&lt;"));

    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line;
        for (auto run = block.begin(); !run.atEnd(); ++run)
            line += styled(run.fragment());
        // Empty blocks leave no line behind, and items of numbered lists get a bullet too.
        if (!line.isEmpty())
            lines << (block.textList() ? "• " + line : line);
    }
    return lines.join("<br>");
}
