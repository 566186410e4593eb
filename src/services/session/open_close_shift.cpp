/*
 * Closes the calling screen only if the closing page returns true.
 */
#include "services/session/open_close_shift.h"

#include "core/routes.h"

Task<> openCloseShift(Navigator *navigator, Controller *screen)
{
    if (co_await navigator->pushNamed(Routes::closeShift))
        screen->close();
}
