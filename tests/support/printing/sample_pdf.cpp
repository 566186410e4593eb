/*
 * Paints the pages into a buffer in memory and gives back its bytes.
 */
#include "support/printing/sample_pdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

QByteArray samplePdf(int pageCount)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Portrait, {}});
    QPainter painter(&writer);
    for (int page = 1; page <= pageCount; ++page) {
        if (page > 1)
            writer.newPage();
        painter.fillRect(0, 0, writer.width() / 2, writer.height() * page / 10, Qt::black);
    }
    // Ending the painter completes the document, so the bytes must not be read before it.
    painter.end();
    return buffer.data();
}
