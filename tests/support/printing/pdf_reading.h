// Reads a PDF document with tools that had no part in making it.
#pragma once

#include <QRectF>
#include <QString>

// The words of all pages, separated by single blanks.
QString textOfPdf(const QByteArray &pdf);

// The number of pages, their size, the title and so on, as "Pages: 1 Page size: ...".
QString factsOfPdf(const QByteArray &pdf);

// What a scanner reads from the QR codes on the first page, separated by single blanks.
QString qrCodesInPdf(const QByteArray &pdf);

// Where the word first stands, in points. Empty when it is not there.
QRectF placeInPdf(const QByteArray &pdf, const QString &word);
