// The way from a POS screen to the closing of its shift.
#pragma once

#include "core/navigator.h"

// Closes the screen too once the shift is closed: `start(openCloseShift(&m_navigator, this))`.
Task<> openCloseShift(Navigator *navigator, Controller *screen);
