#include "text_layout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QJSValue>
#include <QTextLayout>

#include <map>
#include <ranges>

TextLayout layoutOf(const QQuickItem *text)
{
    // A text that shrinks to fit reports the size that it is drawn at only through its font's information.
    const int pixelSize = text->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
    QFont font = text->property("font").value<QFont>();
    font.setPixelSize(pixelSize);
    const QFontMetricsF metrics(font);
    const qreal lineWidth =
        text->width() - text->property("leftPadding").toReal() - text->property("rightPadding").toReal();
    const QStringList words = text->property("text").toString().split(' ', Qt::SkipEmptyParts);
    return {
        .pixelSize = pixelSize,
        .lineCount = text->property("lineCount").toInt(),
        .isTruncated = text->property("truncated").toBool(),
        .hasWordWiderThanALine = std::ranges::any_of(
            words, [&](const QString &word) { return metrics.horizontalAdvance(word) > lineWidth; }),
    };
}

QString shownOrderOf(const QString &text)
{
    QTextLayout layout(text, QFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::multimap<qreal, QChar> byPosition;
    for (int i = 0; i < text.size(); ++i) {
        // Where the glyph of each character was put, after the bidirectional algorithm has ordered them.
        const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
        if (text[i].category() != QChar::Other_Format && !runs.isEmpty() && !runs.front().positions().isEmpty())
            byPosition.emplace(runs.front().positions().front().x(), text[i]);
    }
    QString shown;
    for (const QChar character : byPosition | std::views::values)
        shown += character;
    return shown;
}
