// What a key means by its place on the keyboard, whichever layout is switched on.
#pragma once

#include <QChar>

class QKeyEvent;

// What the key types on the US English layout, with Shift as it is held. Null for a key outside the main block.
QChar englishCharacterOf(const QKeyEvent &event);
