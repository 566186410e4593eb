/*
 * Gives out the client's two version macros as QString values.
 */
#include "core/version.h"

QString ServiceConfiguration::clientVersion()
{
    return DODORAV_BUILD_NUMBER;
}

QString ServiceConfiguration::clientSemanticVersion()
{
    return DODORAV_VERSION;
}
