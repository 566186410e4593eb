#include "text_layout.h"

#include <QFontMetricsF>
#include <QJSValue>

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
