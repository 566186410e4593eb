// A small PDF document to download, show or print.
#pragma once

#include <QByteArray>

// A4 pages. The first has a black bar over the top tenth of its left half, the second over two tenths, and so on.
QByteArray samplePdf(int pageCount = 1);
