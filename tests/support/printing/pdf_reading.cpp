/*
 * Pipes a document through command-line tools and tidies what they print into one line of text,
 * which is given back or searched.
 */
#include "support/printing/pdf_reading.h"

#include <QProcess>

namespace {

QString outputOf(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // A tool that reads its input to the end would otherwise never finish, and the wait below has
    // no time limit.
    process.closeWriteChannel();
    process.waitForFinished(-1);
    static const QRegularExpression directionMarks("[\\x{202A}-\\x{202E}]");
    return QString(process.readAllStandardOutput()).remove(directionMarks).simplified();
}

} // namespace

QString textOfPdf(const QByteArray &pdf)
{
    // Arabic letters come out in their joined shapes.
    return outputOf("pdftotext", {"-", "-"}, pdf).normalized(QString::NormalizationForm_KC);
}

QString factsOfPdf(const QByteArray &pdf)
{
    return outputOf("pdfinfo", {"-"}, pdf);
}

QString qrCodesInPdf(const QByteArray &pdf)
{
    return outputOf("sh", {"-c", "pdftoppm -r 200 -gray -singlefile - | zbarimg --quiet --raw --nodbus pgm:-"}, pdf);
}

QRectF placeInPdf(const QByteArray &pdf, const QString &word)
{
    const QRegularExpression box(R"re(xMin="(\S+)" yMin="(\S+)" xMax="(\S+)" yMax="(\S+)">)re"
                                 + QRegularExpression::escape(word) + '<');
    const auto match = box.match(outputOf("pdftotext", {"-bbox", "-", "-"}, pdf));
    const auto edge = [&](int group) { return match.captured(group).toDouble(); };
    // A box from (72, 100) to (110, 112) gives a size of 38 by 12. Without a match each edge is 0.
    return {QPointF(edge(1), edge(2)), QPointF(edge(3), edge(4))};
}
