// How a text of the window was laid out: the size that it shrank to, its lines, and whether one of its words is too
// wide for them, so that the words would have to break within themselves.
#pragma once

#include <QQuickItem>

struct TextLayout
{
    int pixelSize = 0;
    int lineCount = 0;
    bool isTruncated = false;
    bool hasWordWiderThanALine = false;
};

TextLayout layoutOf(const QQuickItem *text);

// The characters of a text from left to right, as a text of the window lays them out on one line: in the direction
// of its first letter. The invisible marks that order it are left out.
QString shownOrderOf(const QString &text);
